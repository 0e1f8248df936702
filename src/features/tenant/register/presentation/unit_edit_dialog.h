#pragma once

#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/register/data/unit_directory_model.h"

#include <QFuture>
#include <QWidget>

namespace velmora {

class AppButton;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class SwitchRow;
class TextButton;

// The edit form of one unit: number, type, floor, gross and net area, land share and whether it
// is active, with its active owners and occupants listed (they are managed on the people's
// cards). The areas and the land share are checked before anything is sent.
class UnitEditForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnitEditForm)

public:
    UnitEditForm(PropertyRepository properties, UnitDirectoryModel unit, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    TextButton* closeButton() const;
    AppButton* saveButton() const;
    void save();

private:
    QWidget* buildDetails();
    QWidget* buildRelations();
    // The request of a press of "Kaydet", or nothing when a field is wrong.
    std::optional<QFuture<QVariant>> request();

    PropertyRepository m_properties;
    UnitDirectoryModel m_unit;
    AppTextField* m_number = nullptr;
    AppDropdownFormField* m_type = nullptr;
    AppTextField* m_floor = nullptr;
    AppTextField* m_gross = nullptr;
    AppTextField* m_net = nullptr;
    AppTextField* m_numerator = nullptr;
    AppTextField* m_denominator = nullptr;
    SwitchRow* m_active = nullptr;
    FormSubmission* m_submission;
};

// Opens the unit's edit form over `context`; true once the change was saved, false when the
// form was left.
QFuture<bool> showUnitEditDialog(QWidget* context, PropertyRepository properties,
                                 const UnitDirectoryModel& unit);

} // namespace velmora
