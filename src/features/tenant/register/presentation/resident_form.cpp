/*
 * Collects the details of an owner or tenant for a unit and sends them as one request, either for
 * a person already registered or for a new one. showResidentForm puts the form in a modal; the
 * form's submission calls request, which checks the chosen side and returns the running request,
 * or nothing when the input is refused. setExisting switches sides and reads the people when the
 * list is empty. A new account's temporary password goes through the credential dialog before the
 * opener's future settles. The form needs at least one unit, which showResidentForm checks before
 * building it.
 */
#include "features/tenant/register/presentation/resident_form.h"

#include "core/async/guarded.h"
#include "features/tenant/register/domain/register_form_rules.h"
#include "features/tenant/register/presentation/credential_dialog.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/check_row.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QCheckBox>
#include <QPointer>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QDate kFirstStartDay(1900, 1, 1);

QString unitText(const UnitDirectoryModel& unit)
{
    return unit.propertyName + u" · Daire "_s + unit.unitNumber;
}

// The email is added only when it is present and not empty, so a person without one is listed by
// name with no dangling separator.
QString personText(const PersonModel& person)
{
    return person.email && !person.email->isEmpty() ? person.fullName + u" · "_s + *person.email
                                                    : person.fullName;
}

// Gives the widget a box layout without margins. add relies on that layout being there, so it must
// be given a widget that has one, such as those made here.
QWidget* column(QWidget* parent, int spacing)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return widget;
}

void add(QWidget* to, QWidget* widget)
{
    to->layout()->addWidget(widget);
}

} // namespace

// m_clock has to be declared before m_startsAt, as members are initialised in declaration order
// and the start time is read from the stored clock. The submission is made before the layout
// because its error line is placed in it. An initial person opens the form on the registered side.
ResidentForm::ResidentForm(PropertyRepository properties, QList<UnitDirectoryModel> units,
                           bool owner, std::optional<PersonModel> initialPerson, Clock clock,
                           QWidget* parent)
    : QWidget(parent)
    , m_properties(std::move(properties))
    , m_units(std::move(units))
    , m_owner(owner)
    , m_clock(std::move(clock))
    , m_startsAt(nowOf(m_clock))
    , m_existing(initialPerson.has_value())
{
    setObjectName(u"residentForm"_s);
    m_submission =
        new FormSubmission(this, {.submitText = u"Kaydı oluştur"_s, .submitIcon = u"person_add"_s},
                           [this] { return request(); });
    // Seeding the list makes it non-empty, so setExisting does not read the people and this person
    // is the one choice offered.
    if (initialPerson)
        m_people.append(*initialPerson);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    m_source = new SegmentedControl({u"Yeni kişi"_s, u"Kayıtlı kişi"_s}, this);
    m_source->setObjectName(u"personSource"_s);
    connect(m_source, &SegmentedControl::chosen, this,
            [this](int index) { setExisting(index == 1); });
    layout->addWidget(m_source);
    layout->addWidget(buildExistingPanel());
    layout->addWidget(buildNewPersonPanel());
    layout->addWidget(buildRelationSection());
    layout->addWidget(m_submission->errorLine());

    // The options must exist before the initial person can be selected. setExisting comes last
    // since it shows and hides widgets that the build methods create.
    fillPeople();
    if (initialPerson)
        m_person->setValue(std::optional(initialPerson->id));
    setExisting(m_existing);
}

TextButton* ResidentForm::cancelButton() const
{
    return m_submission->cancelButton();
}

AppButton* ResidentForm::saveButton() const
{
    return m_submission->appButton();
}

// The loading bar and the error line start hidden: loadPeople shows the bar while it reads, and
// request shows the error when nobody is chosen. Choosing a person takes the error away again.
QWidget* ResidentForm::buildExistingPanel()
{
    m_existingPanel = column(this, 10);
    m_existingPanel->setObjectName(u"existingPersonPanel"_s);
    m_peopleBar = new IndeterminateBar(4, m_existingPanel);
    m_peopleBar->setObjectName(u"peopleLoading"_s);
    m_peopleBar->hide();
    add(m_existingPanel, m_peopleBar);
    m_person = new AppDropdownFormField(u"Kayıtlı kişiyi seçin"_s, m_existingPanel);
    m_person->setObjectName(u"personField"_s);
    connect(m_person, &AppDropdownFormField::valueChosen, this, [this] { m_personError->hide(); });
    add(m_existingPanel, m_person);
    m_personError = new TokenLabel(u"Bir kişi seçin"_s, TokenLabel::Role::Error, 12.5,
                                   QFont::Normal, m_existingPanel);
    m_personError->setObjectName(u"personError"_s);
    m_personError->hide();
    add(m_existingPanel, m_personError);
    auto* note = new TokenLabel(
        u"Kişinin mevcut hesabı korunur; yeni hesap veya ikinci kişi kaydı açılmaz."_s,
        TokenLabel::Role::Muted, 13, QFont::Normal, m_existingPanel);
    note->setWordWrap(true);
    add(m_existingPanel, note);
    return m_existingPanel;
}

// Only the first name has its rule written here; the email and phone fields are set up through
// their input kinds. The email starts out required to match the account box, which
// buildRelationSection ticks.
QWidget* ResidentForm::buildNewPersonPanel()
{
    auto* body = column(nullptr, 12);
    m_firstName =
        makeFormField({.name = u"firstNameField"_s,
                       .config = {.label = u"Ad"_s,
                                  .validator = [](const QString& typed) -> std::optional<QString> {
                                      if (InputRules::isBlank(typed))
                                          return u"Ad zorunlu"_s;
                                      return std::nullopt;
                                  }}},
                      body);
    m_middleName = makeFormField(
        {.name = u"middleNameField"_s, .config = {.label = u"İkinci ad (opsiyonel)"_s}}, body);
    m_lastName = makeFormField(
        {.name = u"lastNameField"_s, .config = {.label = u"Soyad (opsiyonel)"_s}}, body);
    m_email = makeFormField({.name = u"emailField"_s,
                             .config = {.kind = AppInputKind::Email,
                                        .label = u"E-posta (hesap açılacaksa zorunlu)"_s,
                                        .required = true}},
                            body);
    m_phone = makeFormField({.name = u"phoneField"_s,
                             .config = {.kind = AppInputKind::TurkishPhone, .label = u"Telefon"_s}},
                            body);
    for (AppTextField* input : {m_firstName, m_middleName, m_lastName, m_email, m_phone})
        add(body, input);
    auto* section = new AppModalSection(
        u"person"_s, u"Kişi bilgileri"_s,
        u"Ad zorunlu; iletişim ve ikinci ad bilgileri ihtiyaca göre girilebilir."_s, body, this);
    section->setObjectName(u"newPersonPanel"_s);
    m_newPanel = section;
    return section;
}

// Builds the part that differs between owner and tenant. m_unit is made only for two or more units
// and m_occupies only for an owner, so code that reads them must allow for null: chosenUnitId then
// takes the first unit, and request takes occupancy as true.
QWidget* ResidentForm::buildRelationSection()
{
    auto* body = column(nullptr, 12);
    if (m_units.size() > 1) {
        m_unit = new AppDropdownFormField(u"Daire"_s, body);
        m_unit->setObjectName(u"unitField"_s);
        for (const UnitDirectoryModel& unit : std::as_const(m_units))
            m_unit->addOption(unitText(unit), unit.id);
        // Starts on the first unit, the same one chosenUnitId falls back to.
        m_unit->setCurrentIndex(0);
        add(body, m_unit);
    }
    // Any day up to the one the form was opened on.
    m_startDate = new AppDateField(m_owner ? u"Sahiplik başlangıç tarihi"_s : u"Taşınma tarihi"_s,
                                   m_startsAt.date(), kFirstStartDay, m_startsAt.date(), body);
    m_startDate->setObjectName(u"startDateField"_s);
    connect(m_startDate, &AppDateField::dateChosen, this, &ResidentForm::setStartDay);
    add(body, m_startDate);
    if (m_owner) {
        m_occupies = new SwitchRow(u"Ev sahibi bu dairede oturuyor mu?"_s,
                                   u"Hayır, yalnız ev sahibi olarak kaydedilecek."_s, body);
        m_occupies->setObjectName(u"occupiesSwitch"_s);
        connect(m_occupies, &SwitchRow::toggled, this, [this](bool on) {
            m_occupies->setSubtitle(on ? u"Evet, kendisi oturuyor."_s
                                       : u"Hayır, yalnız ev sahibi olarak kaydedilecek."_s);
        });
        add(body, m_occupies);
    }
    auto* account = new CheckRow(u"Kişiye panel giriş hesabı aç"_s, body);
    account->setObjectName(u"createAccountRow"_s);
    m_createAccount = account->box();
    m_createAccount->setObjectName(u"createAccount"_s);
    // Ticked before the handler below is connected, so the handler does not run now; the email
    // field was already built as required. From then on the box and the field's required state
    // change together.
    m_createAccount->setChecked(true);
    connect(m_createAccount, &QCheckBox::toggled, this,
            [this](bool on) { m_email->setRequired(on); });
    auto* accountColumn = column(body, 2);
    add(accountColumn, account);
    auto* accountNote = new TokenLabel(u"Tek kullanımlık geçici şifre oluşturulur."_s,
                                       TokenLabel::Role::Muted, 12.5, QFont::Normal, accountColumn);
    accountNote->setContentsMargins(30, 0, 0, 0);
    add(accountColumn, accountNote);
    // The whole column is kept, so that setExisting hides the note together with the box.
    m_accountRow = accountColumn;
    add(body, accountColumn);
    auto* section =
        m_owner ? new AppModalSection(u"real_estate_agent"_s, u"Ev sahipliği bilgileri"_s,
                                      u"Ev sahibi başka bir adreste yaşayabilir."_s, body, this)
                : new AppModalSection(u"key"_s, u"Kiracılık bilgileri"_s,
                                      u"Kiracı bu dairede oturan kişi olarak kaydedilir."_s, body,
                                      this);
    section->setObjectName(u"relationSection"_s);
    return section;
}

// The account row goes away together with the new-person panel, because the request for a
// registered person has no account option.
void ResidentForm::setExisting(bool existing)
{
    m_existing = existing;
    m_source->setCurrentIndex(existing ? 1 : 0);
    // What is typed on either side stays when the other is shown.
    m_existingPanel->setVisible(existing);
    m_newPanel->setVisible(!existing);
    m_accountRow->setVisible(!existing);
    // The list is empty when nothing was read yet, the last read failed or it found nobody;
    // switching to this side then tries again.
    if (existing && m_people.isEmpty())
        loadPeople();
}

// Switching back and forth during a read must not start a second one, which m_peopleLoading
// prevents. Both outcomes clear the flag and hide the bar. After a failure the list is still
// empty, so showing this side again retries.
void ResidentForm::loadPeople()
{
    if (m_peopleLoading)
        return;
    m_peopleLoading = true;
    m_peopleBar->show();
    whenDone(
        m_properties.listPeople(), this,
        [this](const QList<PersonModel>& people) {
            m_people = people;
            fillPeople();
            m_peopleLoading = false;
            m_peopleBar->hide();
        },
        [this](std::exception_ptr error) {
            m_submission->showError(tenantApiMessage(error));
            m_peopleLoading = false;
            m_peopleBar->hide();
        });
}

// Rebuilding the options could lose the selection, so the chosen id is read first and set again at
// the end.
void ResidentForm::fillPeople()
{
    const std::optional<QString> chosen = m_person->value<QString>();
    m_person->clear();
    for (const PersonModel& person : std::as_const(m_people))
        m_person->addOption(personText(person), person.id);
    m_person->setValue(chosen);
}

// Until a day is picked, m_startsAt keeps the time of opening. A form opened at 14:30 and left
// alone sends 14:30; picking that same day sends 00:00.
void ResidentForm::setStartDay(QDate day)
{
    // The picked day is the start, from its first moment: not the time the form was opened at.
    m_startsAt = QDateTime(day, QTime(0, 0));
    m_startDate->setDate(day);
}

// Needs a non-empty m_units, since constFirst must not be called on an empty list.
QString ResidentForm::chosenUnitId() const
{
    if (m_unit)
        return m_unit->value<QString>().value_or(m_units.constFirst().id);
    return m_units.constFirst().id;
}

bool ResidentForm::validateNewPerson()
{
    bool valid = true;
    // validate stands before && so that it runs for each of the three fields. With the operands
    // swapped, a bad first name would keep the email and phone from showing their messages. The
    // middle and last names have no rule here and are left out.
    for (AppTextField* input : {m_firstName, m_email, m_phone})
        valid = !input->validate() && valid; // each field shows its own message
    return valid;
}

void ResidentForm::save()
{
    m_submission->submit();
}

// Returning nothing means the input was refused: the reason is already on screen and the
// repository was not called.
std::optional<QFuture<QVariant>> ResidentForm::request()
{
    // A tenant has no switch and counts as living in the unit.
    const bool occupies = m_occupies ? m_occupies->isOn() : true;
    const QString occupancyType = register_rules::occupancyTypeFor(m_owner);
    if (m_existing) {
        const std::optional<QString> personId = m_person->value<QString>();
        if (!personId || personId->isEmpty()) {
            m_personError->show();
            return std::nullopt;
        }
        // The name is looked up in the list before sending and captured by value, because the
        // result is built from it and not from the request's answer. That result carries no
        // password, so showResidentForm skips the credential dialog.
        QString fullName;
        for (const PersonModel& person : std::as_const(m_people)) {
            if (person.id == *personId)
                fullName = person.fullName;
        }
        return closingWith(m_properties.assignExistingPerson({.personId = *personId,
                                                              .unitId = chosenUnitId(),
                                                              .isTitleOwner = m_owner,
                                                              .occupiesUnit = occupies,
                                                              .occupancyType = occupancyType,
                                                              .startsAt = m_startsAt}),
                           [fullName] {
                               return ResidentCreated{fullName, std::nullopt};
                           });
    }
    if (!validateNewPerson())
        return std::nullopt;
    // The email is needed only for an account. With the box ticked and the field blank, the
    // message goes to the submission's error line and no request is made.
    if (m_createAccount->isChecked() && InputRules::isBlank(m_email->text())) {
        m_submission->showError(u"Giriş hesabı için e-posta zorunludur."_s);
        return std::nullopt;
    }
    // Names go out as typed, while the email is normalised and the phone converted to E.164. When
    // the conversion gives no value, a null string is sent in its place, so an empty phone does
    // not stop the request.
    const PersonDetails person{
        .firstName = m_firstName->text(),
        .middleName = m_middleName->text(),
        .lastName = m_lastName->text(),
        .email = InputRules::normalizeEmail(m_email->text()),
        .phoneE164 = InputRules::phoneToE164(m_phone->text()).value_or(QString()),
    };
    return closingWith(
        m_properties.assignResident({.unitId = chosenUnitId(),
                                     .person = person,
                                     .isTitleOwner = m_owner,
                                     .occupiesUnit = occupies,
                                     .occupancyType = occupancyType,
                                     .startsAt = m_startsAt,
                                     .createResidentAccount = m_createAccount->isChecked()}),
        [](const ResidentCreated& created) { return created; });
}

// The future yields nothing when the dialog is left and otherwise the person. When a credential
// dialog is shown, it settles only after that one has finished.
QFuture<std::optional<ResidentCreated>>
showResidentForm(QWidget* context, PropertyRepository properties,
                 const QList<UnitDirectoryModel>& units, bool owner, Clock clock,
                 std::optional<PersonModel> initialPerson, TimerFactory* clipboardTimers)
{
    // The calls to constFirst here and in the form need a unit, so an empty list ends at once with
    // an empty result.
    if (units.isEmpty()) {
        qWarning("showResidentForm: no unit to add a person to");
        return QtFuture::makeReadyFuture(std::optional<ResidentCreated>());
    }
    // units is copied into the form, so its first entry can still be read for the subtitle below.
    auto* form = new ResidentForm(std::move(properties), units, owner, std::move(initialPerson),
                                  std::move(clock));
    // QPromise cannot be copied, so it is held by a shared pointer that the continuations below
    // copy and that keeps it alive after this function returns.
    auto promise = std::make_shared<QPromise<std::optional<ResidentCreated>>>();
    promise->start();
    // The opener may be destroyed while the modal is open; QPointer then turns null instead of
    // dangling.
    QPointer<QWidget> opener(context);
    AppModal::show<ResidentCreated>(context,
                                    {.icon = owner ? u"real_estate_agent"_s : u"person_add"_s,
                                     .title = owner ? u"Ev sahibi ekle"_s : u"Kiracı ekle"_s,
                                     .subtitle = unitText(units.constFirst()),
                                     .body = form,
                                     .actions = form->submission()->actions(),
                                     .maxWidth = 760,
                                     .closeButton = false})
        .then([promise, opener, clipboardTimers](std::optional<ResidentCreated> created) {
            auto settle = [promise](std::optional<ResidentCreated> result) {
                promise->addResult(std::move(result));
                promise->finish();
            };
            // Covers a dialog that was left and a result without a password, such as that of a
            // registered person.
            if (!created || !created->temporaryPassword) {
                settle(std::move(created));
                return;
            }
            // The password goes to the credential dialog alone; the opener gets the person.
            QString password = std::move(*created->temporaryPassword);
            // Moving the string out leaves the optional holding a value, so it is reset to make
            // the result carry no password at all.
            created->temporaryPassword.reset();
            // With the opener gone there is no widget to open the credential dialog on, yet the
            // future still has to finish.
            if (!opener) {
                settle(std::move(created));
                return;
            }
            // mutable lets the captured result be moved out when the credential dialog is done; in
            // a const lambda the move would turn into a copy.
            showCredentialDialog(opener, created->fullName, std::move(password), clipboardTimers)
                .then([settle, created]() mutable { settle(std::move(created)); });
        });
    return promise->future();
}

} // namespace velmora

#include "moc_resident_form.cpp"
