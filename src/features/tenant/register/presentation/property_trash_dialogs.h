#pragma once

#include "features/tenant/register/data/deleted_property_model.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/property_repository.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppButton;
class AppTextField;
class FormSubmission;
class TextButton;

// The question before a property goes to the trash: the reason, required to be at least three
// characters long after trimming. A shorter one leaves the dialog open without a message.
class PropertyDeleteForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyDeleteForm)

public:
    explicit PropertyDeleteForm(QWidget* parent = nullptr);

    AppTextField* reasonField() const { return m_reason; }
    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* confirmButton() const;
    // Closes the dialog with the trimmed reason when it is long enough.
    void confirm();

private:
    AppTextField* m_reason;
    FormSubmission* m_submission;
};

// The properties in the trash, each with its reason and "Geri yükle", which closes the dialog
// with that property's identity.
class PropertyTrashList final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyTrashList)

public:
    explicit PropertyTrashList(const QList<DeletedPropertyModel>& deleted,
                               QWidget* parent = nullptr);
};

// Asks for the reason and moves `property` with its blocks and units to the trash. False
// without a request when the dialog is left or the opener has gone; true once the service
// took it. A failure of the request is the future's failure, for the opener to show.
QFuture<bool> showPropertyDelete(QWidget* context, PropertyRepository properties,
                                 const ManagedPropertyModel& property);

// Reads the trash, then lists it; "Geri yükle" restores that property. True once the service
// restored one (at most one per opening), false when the dialog was left or the opener has
// gone. A failure of the read (no dialog opens) or of the restore is the future's failure.
QFuture<bool> showPropertyTrash(QWidget* context, PropertyRepository properties);

// The trash dialog over a list already read: the chosen property's identity, or nothing.
QFuture<std::optional<QString>> openPropertyTrashDialog(QWidget* context,
                                                        const QList<DeletedPropertyModel>& deleted);

} // namespace velmora
