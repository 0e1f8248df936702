/*
 * Shows a person's contact data and unit relations in one dialog and lets the user edit the data,
 * end a relation or add another one. Saving and ending both run through the shared FormSubmission:
 * save() uses request(), which reads the fields, while endRelation() hands in a request of its own
 * after a date has been picked. Adding a relation chains two more dialogs, the role choice and the
 * resident form, and closes this one once something was added. The form works on its own copy of
 * the person, so the rows do not change while it is open; showPersonDetail reports true so that
 * its caller can tell something changed.
 */
#include "features/tenant/register/presentation/person_detail_dialog.h"

#include "core/async/guarded.h"
#include "features/tenant/register/domain/property_labels.h"
#include "features/tenant/register/domain/register_form_rules.h"
#include "features/tenant/register/presentation/person_relation_row.h"
#include "features/tenant/register/presentation/resident_form.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/outlined_button.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Gives for example "Lale / A Blok / 5"; it serves as a row's title and as the spoken description
// of its end button.
QString placeOf(const UnitRelationModel& relation)
{
    return relation.propertyName + u" / "_s + relation.blockName + u" / "_s + relation.unitNumber;
}

} // namespace

PersonDetailForm::PersonDetailForm(PropertyRepository properties, PersonModel person,
                                   QList<UnitDirectoryModel> units, Clock clock,
                                   TimerFactory* clipboardTimers, QWidget* parent)
    : QWidget(parent)
    , m_properties(std::move(properties))
    , m_person(std::move(person))
    , m_units(std::move(units))
    , m_clock(std::move(clock))
    , m_clipboardTimers(clipboardTimers)
{
    setObjectName(u"personDetailForm"_s);
    // The request callback reads the input fields, which buildContact() creates only further down.
    // Nothing may submit before the constructor has finished. The submission itself has to exist
    // first, since its error line is added to the column last.
    m_submission = new FormSubmission(this,
                                      {.cancelText = u"Kapat"_s,
                                       .submitText = u"Bilgileri kaydet"_s,
                                       .submitIcon = u"save"_s,
                                       .cancelName = u"closeButton"_s},
                                      [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(buildContact());
    column->addWidget(buildRelations());
    column->addWidget(m_submission->errorLine());
}

TextButton* PersonDetailForm::closeButton() const
{
    return m_submission->cancelButton();
}

AppButton* PersonDetailForm::saveButton() const
{
    return m_submission->appButton();
}

// Builds the five inputs, prefilled from the person, and keeps pointers to them for request().
// Absent optional values appear as empty fields.
QWidget* PersonDetailForm::buildContact()
{
    auto* body = new QWidget;
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    m_firstName = makeFormField(
        {.name = u"firstNameField"_s, .config = {.label = u"Ad"_s}, .text = m_person.firstName},
        body);
    m_middleName = makeFormField({.name = u"middleNameField"_s,
                                  .config = {.label = u"İkinci ad"_s},
                                  .text = m_person.middleName.value_or(QString())},
                                 body);
    m_lastName = makeFormField({.name = u"lastNameField"_s,
                                .config = {.label = u"Soyad"_s},
                                .text = m_person.lastName.value_or(QString())},
                               body);
    m_email = makeFormField({.name = u"emailField"_s,
                             .config = {.kind = AppInputKind::Email, .label = u"E-posta"_s},
                             .text = m_person.email.value_or(QString())},
                            body);
    // The stored E.164 number is turned into its editing form here, and request() converts it back
    // with phoneToE164(). The two conversions belong together: changing one alone would alter a
    // number nobody edited.
    m_phone = makeFormField({.name = u"phoneField"_s,
                             .config = {.kind = AppInputKind::TurkishPhone, .label = u"Telefon"_s},
                             .text = InputRules::formatPhoneForEditing(m_person.phoneE164)},
                            body);
    for (AppTextField* input : {m_firstName, m_middleName, m_lastName, m_email, m_phone})
        fields->addWidget(input);
    auto* section = new AppModalSection(u"badge"_s, u"Kişi kartı"_s,
                                        m_person.hasResidentAccount
                                            ? u"Sakin giriş hesabı aktiftir."_s
                                            : u"Bu kişi için giriş hesabı bulunmuyor."_s,
                                        body, this);
    section->setObjectName(u"contactSection"_s);
    return section;
}

// Builds one row per relation, ended ones included, under the button for adding another. Rows are
// made once from m_person and are not rebuilt later.
QWidget* PersonDetailForm::buildRelations()
{
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    auto* add = new OutlinedButton(u"Başka daireye ekle"_s, u"add_home"_s);
    add->setObjectName(u"addToAnotherUnit"_s);
    connect(add, &OutlinedButton::clicked, this, &PersonDetailForm::addToAnotherUnit);
    rows->addWidget(add, 0, Qt::AlignLeft);
    // The loop below adds nothing for an empty list, so this line stands in for the rows.
    if (m_person.relations.isEmpty()) {
        auto* none = new TokenLabel(u"Henüz bölüm ilişkisi yok."_s, TokenLabel::Role::Muted, 13.5,
                                    QFont::Normal, body);
        none->setObjectName(u"noRelations"_s);
        rows->addWidget(none);
    }
    for (const UnitRelationModel& relation : std::as_const(m_person.relations)) {
        auto* row = new PersonRelationRow(placeOf(relation),
                                          relationTypeLabel(relation.relationType) + u" · "_s
                                              + (relation.isActive ? u"Aktif"_s : u"Sona erdi"_s),
                                          body);
        // The relation's id makes each row's name distinct. The end buttons share one name, so a
        // particular button is found through its row.
        row->setObjectName(u"relation-"_s + relation.relationId);
        row->setIcon(u"home_work"_s,
                     relation.isActive ? TokenLabel::Role::Accent : TokenLabel::Role::Muted);
        // Only a running relation can be ended; an ended row stays as history with a muted icon
        // and no button.
        if (relation.isActive) {
            auto* end =
                new TextButton(register_rules::relationEndTexts(relation.relationType).action,
                               TextButton::Tone::Danger);
            end->setObjectName(u"endRelation"_s);
            // Several rows can carry the same button text, so the place tells a screen reader user
            // which relation the button ends.
            end->setAccessibleDescription(placeOf(relation));
            // The relation is captured by value, because the click comes long after the loop's
            // reference is gone.
            connect(end, &TextButton::clicked, this, [this, relation] { endRelation(relation); });
            row->setAction(end);
        }
        rows->addWidget(row);
    }
    auto* section = new AppModalSection(
        u"history"_s, u"Daireleri ve geçmiş kayıtları"_s,
        u"Biten ilişkiler silinmez; başlangıç ve bitiş tarihleriyle saklanır."_s, body, this);
    section->setObjectName(u"relationsSection"_s);
    return section;
}

void PersonDetailForm::save()
{
    m_submission->submit();
}

// Reads the fields at the moment of submitting. Emptied optional fields go out as empty strings,
// and so does a phone text that phoneToE164() cannot convert. The original person is passed along
// with the new details, and the result of true is the value showPersonDetail reports as a change.
std::optional<QFuture<QVariant>> PersonDetailForm::request()
{
    // Sent as typed; the service decides what it accepts.
    const PersonDetails details{
        .firstName = m_firstName->text(),
        .middleName = m_middleName->text(),
        .lastName = m_lastName->text(),
        .email = InputRules::normalizeEmail(m_email->text()),
        .phoneE164 = InputRules::phoneToE164(m_phone->text()).value_or(QString()),
    };
    return closingWith(m_properties.updatePerson(m_person, details), [] { return true; });
}

// Asks for the last day first and sends the request only once a day has been picked. Title and
// button wording come from the same relationEndTexts() entry, so an ownership and an occupancy
// each keep matching texts.
void PersonDetailForm::endRelation(const UnitRelationModel& relation)
{
    const QDate today = nowOf(m_clock).date();
    // The start is converted to local time before its date is taken, as the picker works in local
    // days: 22:30 UTC on the 4th is already the 5th at UTC+3. A relation without a valid start
    // gets 1900 as an open lower limit.
    const QDate first =
        relation.startsAt.isValid() ? relation.startsAt.toLocalTime().date() : QDate(1900, 1, 1);
    // Days after today cannot be picked. The lower limit is capped at today as well, because a
    // relation that starts next week would otherwise give a range that begins after its end.
    whenDone(
        showDatePicker(this,
                       {.title = register_rules::relationEndTexts(relation.relationType).dateTitle,
                        .firstDate = qMin(first, today),
                        .lastDate = today,
                        .selected = today}),
        this,
        [this, relation](std::optional<QDate> day) {
            // The picker was left without a choice, so the relation stays as it is.
            if (!day)
                return;
            // The clock is read again because time passed while the picker was open. Picking
            // yesterday gives that day's last microsecond; picking today gives the current moment,
            // since the end of today still lies ahead. The value is fixed before submitting, so
            // the request carries exactly this moment.
            const auto endsAt = register_rules::relationEndMoment(*day, nowOf(m_clock));
            // This request replaces request() for this one submission, so edits typed into the
            // contact fields are not sent with it.
            m_submission->submit([this, relation, endsAt]() -> FormSubmission::Request {
                return closingWith(m_properties.endRelation(relation, endsAt), [] { return true; });
            });
        },
        [](std::exception_ptr) {});
}

// Runs two dialogs in turn: the role first, then the resident form for this person. Leaving either
// one without a result ends the chain and keeps this dialog open.
void PersonDetailForm::addToAnotherUnit()
{
    whenDone(
        chooseRelationRole(this, m_person.fullName), this,
        [this](std::optional<bool> owner) {
            // Tests whether a choice was made, not what it was: a contained false means tenant and
            // must go on.
            if (!owner)
                return;
            whenDone(
                showResidentForm(this, m_properties, m_units, *owner, m_clock, m_person,
                                 m_clipboardTimers),
                this,
                [this](const std::optional<ResidentCreated>& added) {
                    // The relation list shown here is now out of date, so the dialog closes with
                    // true and the caller learns of the change.
                    if (added)
                        AppModal::close(this, true);
                },
                [](std::exception_ptr) {});
        },
        [](std::exception_ptr) {});
}

// Opens the form as a modal and reduces its outcome to a plain flag. Closing without a result
// counts as false, meaning nothing was changed.
QFuture<bool> showPersonDetail(QWidget* context, PropertyRepository properties,
                               const PersonModel& person, const QList<UnitDirectoryModel>& units,
                               Clock clock, TimerFactory* clipboardTimers)
{
    auto* form = new PersonDetailForm(std::move(properties), person, units, std::move(clock),
                                      clipboardTimers);
    return AppModal::show<bool>(
               context, {.icon = u"person"_s,
                         .title = person.fullName,
                         .subtitle = u"Kimlik, iletişim ve bağımsız bölüm ilişki geçmişi."_s,
                         .body = form,
                         .actions = form->submission()->actions(),
                         .maxWidth = 760,
                         .closeButton = false})
        .then([](std::optional<bool> changed) { return changed.value_or(false); });
}

// Offers the two roles as large buttons and gives true for owner, false for tenant and nothing
// when cancelled. Callers must keep the last two apart.
QFuture<std::optional<bool>> chooseRelationRole(QWidget* context, const QString& fullName)
{
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* asOwner = new AppButton(u"Ev sahibi olarak"_s, {}, u"real_estate_agent"_s, false, true);
    asOwner->setObjectName(u"chooseOwner"_s);
    // The lambda captures the button itself, through which AppModal finds the dialog to close;
    // this free function has no form object to use.
    asOwner->setOnPressed([asOwner] { AppModal::close(asOwner, true); });
    auto* asTenant = new AppButton(u"Kiracı olarak"_s, {}, u"key"_s, false, true);
    asTenant->setObjectName(u"chooseTenant"_s);
    asTenant->setOnPressed([asTenant] { AppModal::close(asTenant, false); });
    row->addWidget(asOwner, 1);
    row->addWidget(asTenant, 1);
    auto* cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    cancel->setObjectName(u"cancelChoice"_s);
    // Cancelling uses dismiss() and not close() with false, because false already stands for the
    // tenant role.
    QObject::connect(cancel, &TextButton::clicked, cancel, [cancel] { AppModal::dismiss(cancel); });
    return AppModal::show<bool>(context, {.icon = u"add_home"_s,
                                          .title = u"Kişiyi daireye ekle"_s,
                                          .subtitle = fullName,
                                          .body = body,
                                          .actions = {cancel},
                                          .maxWidth = 760,
                                          .closeButton = false});
}

} // namespace velmora

#include "moc_person_detail_dialog.cpp"
