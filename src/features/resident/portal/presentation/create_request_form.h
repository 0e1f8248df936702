#pragma once

#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/data/resident_unit_model.h"

#include <functional>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;

// The form of "Yeni talep": the unit (offered only when the resident has two or more), subject,
// category, priority and text. Sending creates the request and closes the dialog with true; a
// failure stays in the dialog with its message and the inputs as typed.
class CreateRequestForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreateRequestForm)

public:
    // `units` is never empty.
    CreateRequestForm(ResidentRepository repository, const QList<ResidentUnitModel>& units,
                      QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    void save();

private:
    std::optional<QFuture<QVariant>> request();

    ResidentRepository m_repository;
    QString m_firstUnitId;
    AppDropdownFormField* m_unit = nullptr;
    AppTextField* m_title;
    AppDropdownFormField* m_category;
    AppDropdownFormField* m_priority;
    AppTextField* m_description;
    FormSubmission* m_submission;
};

// Opens "Yeni talep" over `context`; true once a request was created, false otherwise.
QFuture<bool> showCreateRequestDialog(QWidget* context, ResidentRepository repository,
                                      const QList<ResidentUnitModel>& units);

} // namespace velmora
