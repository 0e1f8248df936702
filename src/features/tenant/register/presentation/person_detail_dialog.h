#pragma once

#include "core/time/clock.h"
#include "features/tenant/register/data/person_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/register/data/unit_directory_model.h"

#include <QFuture>
#include <QWidget>

namespace velmora {

class AppButton;
class AppTextField;
class FormSubmission;
class TextButton;
class TimerFactory;

// A person's card: the contact data, which can be changed, and every relation to a unit with
// its history. An active relation can be ended at a day; "Başka daireye ekle" adds the person to
// another unit of the property the card was opened in. A save, an ended relation or an added one
// closes the card with true; the save and a relation's end go through one FormSubmission, so only
// one of them runs at a time and the card stays until it has answered.
class PersonDetailForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonDetailForm)

public:
    // `clock` is the opener's: the last day a relation may end on, and its moment.
    PersonDetailForm(PropertyRepository properties, PersonModel person,
                     QList<UnitDirectoryModel> units, Clock clock,
                     TimerFactory* clipboardTimers = nullptr, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    TextButton* closeButton() const;
    AppButton* saveButton() const;
    void save();
    // Asks for the last day of `relation` and ends it then.
    void endRelation(const UnitRelationModel& relation);
    // Asks owner or tenant, then opens the resident form for this person.
    void addToAnotherUnit();

private:
    QWidget* buildContact();
    QWidget* buildRelations();
    // The request of a press of "Bilgileri kaydet".
    std::optional<QFuture<QVariant>> request();

    PropertyRepository m_properties;
    PersonModel m_person;
    QList<UnitDirectoryModel> m_units;
    Clock m_clock;
    TimerFactory* m_clipboardTimers;
    AppTextField* m_firstName = nullptr;
    AppTextField* m_middleName = nullptr;
    AppTextField* m_lastName = nullptr;
    AppTextField* m_email = nullptr;
    AppTextField* m_phone = nullptr;
    FormSubmission* m_submission;
};

// Opens the person's card over `context`; true once it changed something (contact data, an
// ended or an added relation), false for "Kapat" or a tap outside. `units` are those of the
// property the card is opened in, for "Başka daireye ekle".
QFuture<bool> showPersonDetail(QWidget* context, PropertyRepository properties,
                               const PersonModel& person, const QList<UnitDirectoryModel>& units,
                               Clock clock, TimerFactory* clipboardTimers = nullptr);

// "Kişiyi daireye ekle": true for "Ev sahibi olarak", false for "Kiracı olarak", nothing for
// "Vazgeç".
QFuture<std::optional<bool>> chooseRelationRole(QWidget* context, const QString& fullName);

} // namespace velmora
