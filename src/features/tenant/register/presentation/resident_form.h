#pragma once

#include "core/time/clock.h"
#include "features/tenant/register/data/person_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/register/data/resident_created.h"
#include "features/tenant/register/data/unit_directory_model.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QList>
#include <QWidget>

class QCheckBox;

namespace velmora {

class AppButton;
class AppDateField;
class AppDropdownFormField;
class AppTextField;
class FormSubmission;
class IndeterminateBar;
class SegmentedControl;
class SwitchRow;
class TextButton;
class TimerFactory;
class TokenLabel;

// Adds an owner or a tenant to a unit: a new person of the register (optionally with a sign-in
// account for the resident portal) or a person who is already registered. The registered people
// are read the first time that side is chosen.
class ResidentForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentForm)

public:
    // `units` is never empty; the first is chosen. With `initialPerson` the form starts on
    // "Kayıtlı kişi" with that one person. `clock` is the opener's: the relation starts now, and
    // no later than today.
    ResidentForm(PropertyRepository properties, QList<UnitDirectoryModel> units, bool owner,
                 std::optional<PersonModel> initialPerson, Clock clock, QWidget* parent = nullptr);

    bool isExisting() const { return m_existing; }
    void setExisting(bool existing);
    QDate startDay() const { return m_startsAt.date(); }
    void setStartDay(QDate day);

    FormSubmission* submission() const { return m_submission; }
    TextButton* cancelButton() const;
    AppButton* saveButton() const;
    void save();

private:
    QWidget* buildExistingPanel();
    QWidget* buildNewPersonPanel();
    QWidget* buildRelationSection();
    void loadPeople();
    void fillPeople();
    // The request of a press of "Kaydı oluştur", or nothing when the form is not complete.
    std::optional<QFuture<QVariant>> request();
    QString chosenUnitId() const;
    bool validateNewPerson();

    PropertyRepository m_properties;
    QList<UnitDirectoryModel> m_units;
    bool m_owner;
    Clock m_clock;
    QDateTime m_startsAt;
    bool m_existing;
    bool m_peopleLoading = false;
    QList<PersonModel> m_people;

    SegmentedControl* m_source;
    QWidget* m_existingPanel = nullptr;
    IndeterminateBar* m_peopleBar = nullptr;
    AppDropdownFormField* m_person = nullptr;
    TokenLabel* m_personError = nullptr;
    QWidget* m_newPanel = nullptr;
    AppTextField* m_firstName = nullptr;
    AppTextField* m_middleName = nullptr;
    AppTextField* m_lastName = nullptr;
    AppTextField* m_email = nullptr;
    AppTextField* m_phone = nullptr;
    AppDropdownFormField* m_unit = nullptr;
    AppDateField* m_startDate = nullptr;
    SwitchRow* m_occupies = nullptr;
    QWidget* m_accountRow = nullptr;
    QCheckBox* m_createAccount = nullptr;
    FormSubmission* m_submission;
};

// Opens the resident form over `context`. Nothing when it was left; else the person who was
// added. When the service opened a resident account, its one-time password is shown in the
// credential dialog first, and the future settles once that is closed; the password is not part
// of the result. `clipboardTimers` is where a copied password's removal waits.
QFuture<std::optional<ResidentCreated>>
showResidentForm(QWidget* context, PropertyRepository properties,
                 const QList<UnitDirectoryModel>& units, bool owner, Clock clock,
                 std::optional<PersonModel> initialPerson = std::nullopt,
                 TimerFactory* clipboardTimers = nullptr);

} // namespace velmora
