/*
 * Runs one scenario over a table of dialogs: open the dialog on a window, fill in the minimum,
 * press save, and keep the service's answer back while the test tries to dismiss it. Escape, a
 * click in the barrier's corner, the close button where there is one, and a dismissal from code
 * must all leave the dialog visible and its future unfinished. The answer is then released, and
 * the text form of the future must equal the row's expected text, with exactly one save received
 * and the barrier gone. SaveFixture holds the window, the scripted service and the held responder
 * for one row, DialogCase describes the row, and asText turns the differing result types into
 * comparable strings. The order matters: the route is held before the dialog opens, and dismissals
 * start only once the request has arrived.
 */
#include "../../support/await.h"
#include "../super_admin/console_billing_fixtures.h"
#include "dues/presentation/dues_dialog_support.h"
#include "features/resident/portal/presentation/create_request_form.h"
#include "features/resident/portal/presentation/declare_payment_form.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/tenants/presentation/record_payment_form.h"
#include "features/super_admin/tenants/presentation/tenant_create_form.h"
#include "features/super_admin/tenants/presentation/white_label_config_form.h"
#include "features/tenant/announcements/presentation/announcement_form.h"
#include "features/tenant/bank_accounts/presentation/bank_account_dialog.h"
#include "features/tenant/dues/presentation/charge_run_form.h"
#include "features/tenant/dues/presentation/collection_form.h"
#include "features/tenant/finance/presentation/debt_reminder_dialog.h"
#include "features/tenant/office_expenses/presentation/company_record_dialog.h"
#include "features/tenant/personnel/presentation/employee_event_dialogs.h"
#include "features/tenant/personnel/presentation/employee_form.h"
#include "features/tenant/personnel/presentation/shift_dialogs.h"
#include "features/tenant/record_centre/presentation/decision_form.h"
#include "features/tenant/record_centre/presentation/document_upload_form.h"
#include "features/tenant/record_centre/presentation/payroll_line_form.h"
#include "features/tenant/record_centre/presentation/payroll_period_form.h"
#include "features/tenant/register/presentation/person_detail_dialog.h"
#include "features/tenant/register/presentation/property_form.h"
#include "features/tenant/register/presentation/resident_form.h"
#include "features/tenant/register/presentation/unit_edit_dialog.h"
#include "features/tenant/reports/presentation/report_order_dialog.h"
#include "features/tenant/service_contracts/presentation/contract_action_dialog.h"
#include "features/tenant/service_contracts/presentation/contract_dialog.h"
#include "features/tenant/service_requests/presentation/request_detail_dialog.h"
#include "features/tenant/staff_calendar/presentation/bulk_planning_form.h"
#include "features/tenant/staff_calendar/presentation/calendar_event_form.h"
#include "features/tenant/staff_calendar/presentation/overtime_form.h"
#include "features/tenant/team/presentation/team_account_dialog.h"
#include "features/tenant/team/presentation/team_role_change_dialog.h"
#include "features/tenant/team/presentation/tenant_role_dialog.h"
#include "model_fixtures.h"
#include "page_context_fixture.h"
#include "shared/widgets/action_button.h"
#include "staff_calendar/presentation/planning_dialog_support.h"
#include "test_registry.h"

#include <functional>
#include <memory>
#include <QLabel>
#include <QPointer>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Set as the active tenant and also handed to the company repositories below, so a dialog and the
// repository it saves through name the same company.
const QString kSavesCompany = u"t-marmara"_s;
// Served as the temporary password in the answers for the resident with an account and for the
// console's company creation. The resident row also compares the label on screen with it.
const QString kSavesPassword = u"Gecici-5821-Sifre"_s;

// Every dialog that saves, opened over a window of its own against the scripted service, whose
// route for the save answers only when the test releases it.
struct SaveFixture {
    // Declared first and therefore destroyed last: the window and any dialog still in it go before
    // the client and service that their repositories point to.
    RepositoryFixture repo;
    // The pages of the dialogs opened with a page context (the resident's, the console's).
    PageContextFixture pages;
    // Parent of each dialog under test. Lookups by object name start here, or at the barrier on
    // top of it.
    QWidget window;
    // Null until the held route is called, which is how the test knows that the save is on its
    // way. Afterwards it is the one handle through which the answer can be sent.
    std::shared_ptr<devservice::Responder> held;
    // Counts the calls to the held route. The test ends by comparing it with 1, so a dismissal
    // attempt that triggered a second save would fail the row.
    int received = 0;
    // The console's shared company list, which the company creation goes through.
    std::unique_ptr<TenantsListState> consoleTenants;

    SaveFixture()
    {
        // Set before any dialog is opened, so that nothing opened on this fixture starts without
        // an active tenant.
        repo.activeTenant().set(kSavesCompany);
        window.resize(1100, 900);
        window.show();
        // Makes the window the active one without waiting for a window manager, so that widgets
        // inside it can hold the keyboard focus during the test.
        QApplication::setActiveWindow(&window);
    }

    // This and the four accessors below build a new repository on each call. They all share the
    // fixture's one client, so the scripted routes apply to whichever instance a dialog was given.
    PropertyRepository properties() { return PropertyRepository({&repo.client(), kSavesCompany}); }
    DuesRepository dues() { return DuesRepository({&repo.client(), kSavesCompany}); }
    SupportToolsRepository records()
    {
        return SupportToolsRepository({&repo.client(), kSavesCompany});
    }
    CompanyOperationsRepository companyOperations()
    {
        return CompanyOperationsRepository({&repo.client(), kSavesCompany});
    }
    OperationsRepository operations()
    {
        return OperationsRepository({&repo.client(), kSavesCompany});
    }
    ServiceContractRepository serviceContracts()
    {
        return ServiceContractRepository({&repo.client(), kSavesCompany});
    }

    // Registers a handler that stores the responder and returns without answering, which leaves
    // the save pending. Call it before opening the dialog. The handler captures `this`, so the
    // fixture must stay where it is while the service can still be called. The recorded request is
    // ignored: the rows prove that a save arrives, not what it carries.
    void hold(const QByteArray& method, const QString& route)
    {
        repo.service().handle(
            method, route,
            [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                // Counted before the responder is stored, so a repeated call is still noticed
                // although its responder replaces the earlier one in `held`.
                ++received;
                // The responder is moved to shared storage because it has to outlive this handler;
                // the test answers through it much later.
                held = std::make_shared<devservice::Responder>(std::move(responder));
            });
    }

    // Looked up afresh on each call, so once a second dialog is stacked on the first, press() and
    // type() act on the newer one. The quota notice and the date picker are reached this way.
    ModalBarrier* top() { return dues::topBarrier(window); }
    // Presses the button named `name` in the dialog on top.
    void press(const QString& name) { dues::click(top(), name); }
    // Types into the text field named `name` of the dialog on top.
    void type(const QString& name, const QString& text)
    {
        auto* field = top()->findChild<AppTextField*>(name);
        // On failure this returns from the helper only. The row is marked as failed and names the
        // missing field, but the caller's next statement still runs.
        QVERIFY2(field, qPrintable(name));
        field->setText(text);
    }
};

// One dialog: how it is opened (its future seen as text), how the minimum is filled in and the
// save pressed, the route it saves to and its answer, what follows the answer and what the
// opener then gets.
struct DialogCase {
    // Becomes the name of the test row and so identifies the dialog in a failure report. The rows
    // give string literals, which stay valid for the whole run.
    const char* name;
    QByteArray method;
    // Given to the scripted service as it stands. Some rows use a pattern such as
    // /properties/{id}, others a literal path such as /service-contracts/sc-1/payments, and a
    // literal one matches only if the model the dialog is opened with carries that id.
    QString route;
    // Body sent when the save is released, with status 201 if the method is POST and 200
    // otherwise.
    QJsonValue answer;
    // Must return while the dialog is still open; the future is what the dialog's opener would be
    // waiting on.
    std::function<QFuture<QString>(SaveFixture&)> open;
    // Has to end with the save request on its way, because the test next waits for the held route
    // to be called.
    std::function<void(SaveFixture&)> fillAndSave;
    // Empty for dialogs that finish on the answer alone. It is set where the user still has
    // something to confirm or close before the opener gets its result.
    std::function<void(SaveFixture&)> afterAnswer;
    // The result as asText writes it, for example "true" for a bool or the person's name for a
    // created resident.
    QString expected;
};

// Gives all rows one future type, although the dialogs return bools, optionals, an enum and a
// variant. The branch is chosen at compile time from T, so a dialog with a new result type needs a
// branch here unless the last one fits it. An empty optional reads as "none", which keeps a dialog
// that was left apart from one that answered false.
template <typename T> QFuture<QString> asText(QFuture<T> future)
{
    return future.then([](const T& value) {
        // A plain bool needs its own branch, since it cannot be dereferenced the way the optionals
        // below are.
        if constexpr (std::is_same_v<T, bool>) {
            return value ? u"true"_s : u"false"_s;
        } else if constexpr (std::is_same_v<T, std::optional<ResidentCreated>>) {
            return value ? value->fullName : u"none"_s;
        } else if constexpr (std::is_same_v<T, std::optional<CreatedTeamAccount>>) {
            return value ? value->temporaryPassword : u"none"_s;
        } else if constexpr (std::is_same_v<T, std::optional<ServiceContractModel>>) {
            return value ? value->id : u"none"_s;
        } else if constexpr (std::is_same_v<T, std::optional<EmployeeFormResult>>) {
            // Two conditions have to hold: a result came back and it carries a created employee. A
            // result without `created` therefore reads as "none" as well.
            return value && value->created ? value->created->employee.fullName : u"none"_s;
        } else if constexpr (std::is_same_v<T, RecordPaymentOutcome>) {
            // Any outcome other than the two named ones reads as "left", so a form closed without
            // saving cannot be mistaken for a saved plan or a recorded payment.
            return value == RecordPaymentOutcome::PlanSaved  ? u"plan saved"_s
                   : value == RecordPaymentOutcome::Recorded ? u"recorded"_s
                                                             : u"left"_s;
        } else if constexpr (std::is_same_v<T, std::optional<bool>>) {
            // Keeps three outcomes apart: saved with true, saved with false, and no result at all.
            return value ? (*value ? u"true"_s : u"false"_s) : u"none"_s;
        } else if constexpr (std::is_same_v<T, std::optional<TenantCreationResult>>) {
            return value ? value->ownerEmail : u"none"_s;
        } else if constexpr (std::is_same_v<T, DeclarePaymentOutcome>) {
            // get_if gives null when the variant holds another alternative, which then reads as
            // "none". The alternative itself is pointer-like, hence the second dereference to
            // reach the unit label.
            const auto* record = std::get_if<DeclaredPaymentRedirect>(&value);
            return record ? (*record)->unitLabel : u"none"_s;
        } else {
            // Fallback for optionals holding a number. The debt reminder ends here: a result of 3
            // becomes "3".
            return value ? QString::number(*value) : u"none"_s;
        }
    });
}

// The answer to a property creation. `overQuota` sets the warning flag, which separates the two
// creation rows: with false the dialog ends on the answer, with true a notice has to be confirmed
// first.
QJsonObject savedPropertyAnswer(bool overQuota)
{
    return {{u"id"_s, u"p-9"_s},
            {u"name"_s, u"Lale Apartmanı"_s},
            {u"property_type"_s, u"APARTMENT"_s},
            {u"total_units"_s, 10},
            {u"quota_exceeded_warning"_s, overQuota},
            {u"blocks"_s, QJsonArray()}};
}

// A report job that has only been queued: status PENDING, no rows, and null for the file name,
// size, error and completion time, which a job in this state does not have yet.
QJsonObject savesReportJob()
{
    return {{u"id"_s, u"r-2"_s},
            {u"report_kind"_s, u"FINANCE_SUMMARY"_s},
            {u"file_format"_s, u"PDF"_s},
            {u"status"_s, u"PENDING"_s},
            {u"starts_on"_s, u"2026-03-01"_s},
            {u"ends_on"_s, u"2026-03-15"_s},
            {u"title"_s, u"Finans özeti · Mart 2026"_s},
            {u"row_count"_s, 0},
            {u"attempts"_s, 0},
            {u"created_at"_s, u"2026-03-15T08:00:00Z"_s},
            {u"original_filename"_s, QJsonValue::Null},
            {u"size_bytes"_s, QJsonValue::Null},
            {u"error_code"_s, QJsonValue::Null},
            {u"completed_at"_s, QJsonValue::Null}};
}

// Takes the fixture by reference because the repository keeps using the fixture's client. The
// planning zone goes with it, so the calendar rows share one time zone with the planning helpers.
EmployeeCalendarRepository savesCalendar(SaveFixture& f)
{
    return EmployeeCalendarRepository({&f.repo.client(), kSavesCompany}, planning::kPlanningZone);
}

UnitDirectoryModel savesDirectoryUnit()
{
    return UnitDirectoryModel::fromJson(fixtures::directoryUnit());
}

// A property with a single block, whose ids p-gul and b-a are repeated in gulUnit5(), so the unit
// belongs to this site.
ManagedPropertyModel savesSite()
{
    return ManagedPropertyModel::fromJson(
        dues::property(u"p-gul"_s, u"Gül Sitesi"_s, {{u"b-a"_s, u"A Blok"_s}}));
}

// A unit that owes 850.00, none of it overdue. Its collection row types no amount, so the form
// must be ready to save from this balance alone.
UnitBalanceModel gulUnit5()
{
    return UnitBalanceModel::fromJson({{u"unit_id"_s, u"u-gul-5"_s},
                                       {u"unit_number"_s, u"5"_s},
                                       {u"block_id"_s, u"b-a"_s},
                                       {u"block_name"_s, u"A Blok"_s},
                                       {u"property_id"_s, u"p-gul"_s},
                                       {u"property_name"_s, u"Gül Sitesi"_s},
                                       {u"balance"_s, u"850.00"_s},
                                       {u"overdue_amount"_s, u"0.00"_s}});
}

// Matches a debt of 850.00 paid in full: 850.00 is settled, nothing is left over as an advance,
// and the balance afterwards is 0.00.
QJsonObject savesCollectionResult()
{
    return {{u"payment_id"_s, u"col-1"_s},
            {u"settled_amount"_s, u"850.00"_s},
            {u"advance_amount"_s, u"0.00"_s},
            {u"balance_after"_s, u"0.00"_s}};
}

// A charge run's amount, its preview (answered at once) and "Borçlandır".
void savesPreviewAndApply(SaveFixture& f)
{
    // Scripted before the preview button is pressed, and answered at once, because only the run
    // itself is the save that the test holds.
    f.repo.answer("POST", dues::kPreviewPath, dues::preview({u"850.00"_s}));
    dues::typeInto(f.window.findChild<AppTextField*>(u"chargeAmountField"_s), u"850"_s);
    f.press(u"previewButton"_s);
    auto* apply = f.window.findChild<QAbstractButton*>(u"applyButton"_s);
    // click() does nothing on a disabled button, so the helper waits for the preview to arrive and
    // enable this one. Without the wait the run might never be sent and the row would stall at the
    // held route.
    QTRY_VERIFY(apply->isEnabled());
    apply->click();
}

// Searches the whole window, whereas SaveFixture::type looks only in the dialog on top. The field
// must already exist when this is called.
void setFieldText(SaveFixture& f, const QString& field, const QString& text)
{
    f.window.findChild<AppTextField*>(field)->setText(text);
}

// The list is built on the first call and then kept, so the data function and the test can both
// refer to a row by its index, and references into it stay valid. The rows' functions capture
// nothing and receive the fixture as an argument, which keeps one row's state out of the next.
const QList<DialogCase>& savesDialogCases()
{
    static const QList<DialogCase> cases{
        {"new property",
         "POST",
         u"/properties"_s,
         savedPropertyAnswer(false),
         [](SaveFixture& f) { return asText(showPropertyForm(&f.window, f.properties())); },
         [](SaveFixture& f) {
             setFieldText(f, u"propertyNameField"_s, u"Lale Apartmanı"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"new property over the quota", "POST", u"/properties"_s, savedPropertyAnswer(true),
         [](SaveFixture& f) { return asText(showPropertyForm(&f.window, f.properties())); },
         [](SaveFixture& f) {
             setFieldText(f, u"propertyNameField"_s, u"Lale Apartmanı"_s);
             f.press(u"saveButton"_s);
         },
         [](SaveFixture& f) {
             // The notice appears only after the answer has been handled, so it is waited for. The
             // opener's future stays open until the notice is confirmed, and still gives true
             // because the property was saved.
             QTRY_VERIFY(f.window.findChild<QWidget*>(u"quotaNoticeConfirm"_s));
             f.press(u"quotaNoticeConfirm"_s);
         },
         u"true"_s},
        {"property edit",
         "PATCH",
         u"/properties/{id}"_s,
         QJsonObject(),
         [](SaveFixture& f) {
             // Passing an existing record turns the same form into an edit, which saves with
             // PATCH. Nothing is typed: the record's own values are enough to save.
             return asText(
                 showPropertyForm(&f.window, f.properties(),
                                  ManagedPropertyModel::fromJson(fixtures::propertyRecord())));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"resident form, new person with an account", "POST", u"/properties/people"_s,
         QJsonObject{{u"id"_s, u"pe-7"_s},
                     {u"full_name"_s, u"Ayşe Kaya"_s},
                     {u"temporary_password"_s, kSavesPassword}},
         [](SaveFixture& f) {
             // The false here and the true in the next resident row select the form's mode: a new
             // person is posted to /properties/people, a registered one is only given an
             // assignment.
             return asText(
                 showResidentForm(&f.window, f.properties(), {savesDirectoryUnit()}, false));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"firstNameField"_s, u"Ayşe"_s);
             setFieldText(f, u"lastNameField"_s, u"Kaya"_s);
             setFieldText(f, u"emailField"_s, u"ayse.kaya@example.com"_s);
             f.press(u"saveButton"_s);
         },
         [](SaveFixture& f) {
             // The one-time password is shown, whatever was pressed while it was being made.
             QTRY_VERIFY(f.window.findChild<QLabel*>(u"temporaryPassword"_s));
             // Compared with the very password in the released answer. The dismissals tried during
             // the save must not cost the user this one view of it.
             QCOMPARE(f.window.findChild<QLabel*>(u"temporaryPassword"_s)->text(), kSavesPassword);
             // The opener gets the resident's name only after this step, so the credential view is
             // part of the dialog's result and not a separate window.
             f.press(u"credentialDone"_s);
         },
         u"Ayşe Kaya"_s},
        {"resident form, registered person",
         "POST",
         u"/properties/people/{id}/assignments"_s,
         QJsonObject(),
         [](SaveFixture& f) {
             // The answer in this row is an empty object, so the expected name has to come from
             // the person the form was opened with.
             return asText(showResidentForm(&f.window, f.properties(), {savesDirectoryUnit()}, true,
                                            PersonModel::fromJson(fixtures::person())));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"Elif Şahin"_s},
        {"unit edit",
         "PATCH",
         u"/properties/directory/units/{id}"_s,
         QJsonObject(),
         [](SaveFixture& f) {
             return asText(showUnitEditDialog(&f.window, f.properties(), savesDirectoryUnit()));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"person card, contact data",
         "PATCH",
         u"/properties/people/{id}"_s,
         QJsonObject(),
         [](SaveFixture& f) {
             // Opened in the same way as in the next row. The two differ in which save is pressed
             // and which route is held: the contact data here, the end of a relation there.
             return asText(showPersonDetail(&f.window, f.properties(),
                                            PersonModel::fromJson(fixtures::person()),
                                            {savesDirectoryUnit()}));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"person card, a relation's end",
         "POST",
         u"/properties/people/ownerships/{id}/end"_s,
         QJsonObject(),
         [](SaveFixture& f) {
             return asText(showPersonDetail(&f.window, f.properties(),
                                            PersonModel::fromJson(fixtures::person()),
                                            {savesDirectoryUnit()}));
         },
         [](SaveFixture& f) {
             // The relation's own widget is found first and the button inside it second, so the
             // click ends relation r-1 whatever other relations the card lists.
             f.window.findChild<QWidget*>(u"relation-r-1"_s)
                 ->findChild<QAbstractButton*>(u"endRelation"_s)
                 ->click();
             // Ending a relation asks for a date in a picker above the card. press() looks up the
             // top barrier again and so reaches the picker, whose preset date is accepted
             // unchanged.
             f.press(u"datePickerChoose"_s);
         },
         {},
         u"true"_s},
        {"service contract",
         "POST",
         u"/service-contracts"_s,
         fixtures::serviceContract(u"sc-9"_s),
         [](SaveFixture& f) {
             return asText(showContractDialog(&f.window, f.serviceContracts(), u"SECURITY"_s));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"contractClient"_s, u"Atlas Lojistik"_s);
             setFieldText(f, u"contractLocation"_s, u"Tuzla depo"_s);
             setFieldText(f, u"contractFee"_s, u"42.000"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"contract payment",
         "POST",
         u"/service-contracts/sc-1/payments"_s,
         fixtures::serviceContract(u"sc-1"_s),
         [](SaveFixture& f) {
             // The held route names sc-1 literally, so the contract opened here must have that id.
             // The dialog returns the contract, and asText reduces it to its id.
             return asText(showContractActionDialog(
                 &f.window, f.serviceContracts(),
                 ServiceContractModel::fromJson(fixtures::serviceContract(u"sc-1"_s)), {},
                 u"SECURITY"_s, ContractAction::Payments));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"paymentAmount"_s, u"1.500"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"sc-1"_s},
        {"bank account",
         "POST",
         u"/operations/bank-accounts"_s,
         fixtures::bankAccount(),
         [](SaveFixture& f) {
             // No existing account is passed, which makes the save a creation by POST.
             return asText(showBankAccountDialog(&f.window, f.operations(), {}, std::nullopt));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"bankNameField"_s, u"Ziraat Bankası"_s);
             setFieldText(f, u"holderField"_s, u"Marmara Yönetim A.Ş."_s);
             // A full-length Turkish IBAN, TR followed by 24 digits, typed in groups with spaces
             // the way people copy it.
             setFieldText(f, u"ibanField"_s, u"TR33 0006 1005 1978 6457 8413 26"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"tenant role",
         "POST",
         u"/tenant-roles"_s,
         QJsonObject{{u"id"_s, u"r-9"_s}, {u"name"_s, u"Site Müdürü"_s}},
         [](SaveFixture& f) {
             return asText(showTenantRoleDialog(
                 &f.window, TenantRolesRepository({&f.repo.client(), kSavesCompany}), {},
                 std::nullopt, {}));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"role_name_field"_s, u"Site Müdürü"_s);
             f.press(u"save_role_button"_s);
         },
         {},
         u"true"_s},
        {"team account",
         "POST",
         u"/tenant-team/accounts"_s,
         QJsonObject{{u"member"_s, QJsonObject{{u"user_id"_s, u"u-9"_s}}},
                     {u"temporary_password"_s, u"Kx7-Pq29"_s}},
         [](SaveFixture& f) {
             // The only role offered to the dialog. The row fills in an email and a name but picks
             // no role.
             TenantRoleModel role;
             role.id = u"r-1"_s;
             role.name = u"Muhasebe"_s;
             // Unlike the resident form, this dialog passes the temporary password to its opener.
             // The row therefore has no follow-up step, and the password itself is the expected
             // text.
             return asText(showTeamAccountDialog(
                 &f.window, TenantTeamRepository({&f.repo.client(), kSavesCompany}), {role}, {}));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"account_email_field"_s, u"ali@x.com"_s);
             setFieldText(f, u"account_name_field"_s, u"Ali Veli"_s);
             f.press(u"save_account_button"_s);
         },
         {},
         u"Kx7-Pq29"_s},
        {"charge run",
         "POST",
         dues::kRunsPath,
         dues::run(u"cr-9"_s, u"Mart 2026 aidatı"_s),
         [](SaveFixture& f) {
             // Charges the whole site: neither a block nor a unit is named. The fixed date keeps
             // the form's defaults independent of the day the test runs.
             return asText(showChargeRunDialog(&f.window, f.dues(),
                                               {.property = savesSite(),
                                                .blockId = std::nullopt,
                                                .unitId = std::nullopt,
                                                .unitNumber = {}},
                                               QDate(2026, 3, 15)));
         },
         &savesPreviewAndApply,
         {},
         u"true"_s},
        {"unit charge form",
         "POST",
         dues::kRunsPath,
         dues::run(u"cr-9"_s, u"Mart 2026 aidatı"_s),
         [](SaveFixture& f) {
             // The single-unit variant of the run above. It saves to the same route and goes
             // through the same preview, so both rows share savesPreviewAndApply.
             return asText(showUnitChargeForm(&f.window, savesSite(), f.dues(), u"u-gul-5"_s,
                                              u"5"_s, QDate(2026, 3, 15)));
         },
         &savesPreviewAndApply,
         {},
         u"true"_s},
        {"collection",
         "POST",
         u"/dues/collections"_s,
         savesCollectionResult(),
         [](SaveFixture& f) {
             // The amount is given in kuruş: 85000 is 850.00, the sum the answer reports as
             // settled. With it filled in at the start, pressing save is all the row has to do.
             return asText(showCollectionDialog(&f.window, f.dues(),
                                                {.unitId = u"u-gul-5"_s,
                                                 .subtitle = u"Gül Sitesi · A Blok · Daire 5"_s,
                                                 .initialAmount = Money::fromKurus(85000),
                                                 .cashAccounts = {}}));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"unit collection form",
         "POST",
         u"/dues/collections"_s,
         savesCollectionResult(),
         [](SaveFixture& f) {
             return asText(showUnitCollectionForm(&f.window, {}, f.dues(), gulUnit5()));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"debt reminder",
         "POST",
         u"/support-tools/debt-reminders/send"_s,
         QJsonObject{{u"queued_count"_s, 3}},
         [](SaveFixture& f) {
             // Three units, three recipients and nobody skipped, which agrees with the three
             // reminders the answer reports as queued. The opener receives that number, not a
             // bool.
             return asText(showDebtReminderDialog(
                 &f.window, f.records(),
                 {.unitCount = 3, .recipientCount = 3, .skippedWithoutAccount = 0},
                 QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC)));
         },
         [](SaveFixture& f) { f.press(u"sendDebtReminders"_s); },
         {},
         u"3"_s},
        {"decision draft",
         "POST",
         u"/support-tools/decisions"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             return asText(showDecisionDialog(&f.window, f.records(), std::nullopt));
         },
         [](SaveFixture& f) {
             f.type(u"decisionNumberField"_s, u"2026/20"_s);
             f.type(u"decisionTitleField"_s, u"Asansör bakımı"_s);
             f.type(u"decisionBodyField"_s, u"Sözleşme yenilenir."_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"decision edit",
         "PUT",
         u"/support-tools/decisions/dc-1"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             // An existing draft is passed, so the save becomes a PUT to the decision's own
             // address, and the id dc-1 here must match the one in the held route. All fields are
             // filled from the item, so nothing is typed.
             return asText(
                 showDecisionDialog(&f.window, f.records(),
                                    DecisionItem::fromJson({{u"id"_s, u"dc-1"_s},
                                                            {u"decision_number"_s, u"2026/19"_s},
                                                            {u"title"_s, u"Otopark"_s},
                                                            {u"body"_s, u"LED armatür"_s},
                                                            {u"decided_on"_s, u"2026-12-07"_s},
                                                            {u"status"_s, u"DRAFT"_s}})));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"payroll period",
         "POST",
         u"/support-tools/payroll"_s,
         QJsonObject{},
         [](SaveFixture& f) { return asText(showPayrollPeriodDialog(&f.window, f.records())); },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"payroll line",
         "PUT",
         u"/support-tools/payroll/pp-1/lines"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             // The period's id pp-1 is part of the held route. The employee list has one entry, so
             // the line can be saved without choosing anyone.
             return asText(
                 showPayrollLineDialog(&f.window, f.records(),
                                       PayrollPeriodItem::fromJson({{u"id"_s, u"pp-1"_s},
                                                                    {u"year"_s, 2027},
                                                                    {u"month"_s, 1},
                                                                    {u"status"_s, u"DRAFT"_s}}),
                                       {{u"emp-1"_s, u"Hasan Kaya"_s}}));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"document upload",
         "POST",
         u"/support-tools/documents"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             // The content is no more than the opening marker of a PDF. That is enough here, since
             // the scripted service never reads the document.
             return asText(
                 showDocumentUploadDialog(&f.window, f.records(), u"kira.pdf"_s, "%PDF-1.4"));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"report order",
         "POST",
         u"/reports"_s,
         savesReportJob(),
         [](SaveFixture& f) {
             // The order counts as done once the job is accepted. The answer is a job still
             // pending, so the dialog returns true without waiting for a finished report.
             return asText(showReportOrderDialog(
                 &f.window, ReportingRepository({&f.repo.client(), kSavesCompany}), {}, {}));
         },
         [](SaveFixture& f) { f.press(u"orderButton"_s); },
         {},
         u"true"_s},
        {"calendar event form",
         "PUT",
         planning::kPlanningCalendar + u"/ev-1"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             // Opened on an existing event, hence PUT to that event's address and nothing to type.
             return asText(showCalendarEventForm(&f.window, savesCalendar(f),
                                                 planning::planningEmployee(),
                                                 planning::planningEvent()));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"bulk planning",
         "POST",
         planning::kPlanningBulk,
         QJsonObject{{u"saved"_s, true}, {u"count"_s, 2}, {u"conflicts"_s, QJsonArray()}},
         [](SaveFixture& f) {
             // Two days for one employee, in line with the count of 2 in the answer. The answer
             // also says saved and lists no conflicts, which is what lets the dialog finish with
             // true.
             return asText(showBulkPlanningDialog(&f.window, savesCalendar(f),
                                                  {planning::planningEmployee()},
                                                  {QDate(2026, 3, 5), QDate(2026, 3, 6)}, true));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"overtime action",
         "POST",
         planning::kPlanningCalendar + u"/ev-1/overtime"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             // The event is turned into an EXTRA one for this row. The callback returns a future
             // that is already finished, so it cannot delay the dialog, and the only thing left
             // pending is the held save.
             return asText(showOvertimeDialog(
                 &f.window, savesCalendar(f), planning::planningEvent({{u"kind"_s, u"EXTRA"_s}}),
                 [] { return QtFuture::makeReadyFuture(false); }, QDate(2026, 3, 20)));
         },
         [](SaveFixture& f) {
             dues::typeInto(f.top()->findChild<AppTextField*>(u"overtimeNoteField"_s), u"Sayım"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"employee form",
         "POST",
         u"/company-operations/employees"_s,
         company_operations_fixtures::employee(u"emp-9"_s),
         [](SaveFixture& f) {
             // No offices, employees or categories are offered, and the row types only an email.
             // The expected name is that of the created employee, which asText reads from the
             // form's result.
             return asText(showEmployeeForm(
                 &f.window, f.companyOperations(),
                 {.offices = {}, .employees = {}, .categories = {}, .today = QDate(2026, 3, 5)}));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"employeeField-email"_s, u"elif@ornek.com"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"Elif Şahin"_s},
        {"employee cost",
         "POST",
         u"/company-operations/employees/emp-1/costs"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             // This row and the two after it hold routes under employees/emp-1, so
             // planningEmployee() has to carry the id emp-1 for their saves to be caught.
             return asText(showEmployeeCostDialog(&f.window, f.companyOperations(),
                                                  planning::planningEmployee(), QDate(2026, 3, 5)));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"employeeCostAmount"_s, u"1.500"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"employee leave",
         "POST",
         u"/company-operations/employees/emp-1/leaves"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             return asText(showEmployeeLeaveDialog(&f.window, f.companyOperations(),
                                                   planning::planningEmployee(),
                                                   QDate(2026, 3, 5)));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"termination",
         "POST",
         u"/company-operations/employees/emp-1/terminate"_s,
         company_operations_fixtures::employee(u"emp-1"_s),
         [](SaveFixture& f) {
             return asText(showTerminationDialog(&f.window, f.companyOperations(),
                                                 planning::planningEmployee(), QDate(2026, 3, 5)));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"terminationReason"_s, u"Taşınma"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"shift",
         "POST",
         u"/company-operations/employee-shifts"_s,
         company_operations_fixtures::shift(),
         [](SaveFixture& f) { return asText(showShiftDialog(&f.window, f.companyOperations())); },
         [](SaveFixture& f) {
             setFieldText(f, u"shiftName"_s, u"Gündüz"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"true"_s},
        {"shift assignment",
         "POST",
         u"/company-operations/shift-assignments"_s,
         company_operations_fixtures::assignment(),
         [](SaveFixture& f) {
             // One employee and one shift are offered, so the assignment can be saved without any
             // choice being made in the dialog.
             return asText(showAssignmentDialog(
                 &f.window, f.companyOperations(),
                 {.employees = {planning::planningEmployee()},
                  .shifts = {EmployeeShiftModel::fromJson(company_operations_fixtures::shift())},
                  .offices = {},
                  .today = QDate(2026, 3, 5)}));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"company record: expense payment",
         "POST",
         u"/company-operations/expenses/ce-1/payment"_s,
         QJsonObject{},
         [](SaveFixture& f) {
             // The one dialog serves several kinds of record. Kind Payment, together with the
             // expense, directs the save to that expense's payment route, which contains the
             // literal id ce-1.
             return asText(showCompanyRecordDialog(
                 &f.window,
                 {.kind = CompanyRecordKind::Payment,
                  .repository = f.companyOperations(),
                  .expense = CompanyExpenseModel::fromJson(company_operations_fixtures::expense()),
                  .now = QDateTime(QDate(2026, 7, 9), QTime(10, 0))}));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"true"_s},
        {"resident's payment declaration",
         "POST",
         u"/resident/payments"_s,
         QJsonObject{{u"payment_id"_s, u"pay-9"_s}},
         [](SaveFixture& f) {
             // The expected text is this unit's label, made of property, block and number: "Lale
             // Bahçesi Sitesi · A Blok · No 5". The answer holds only a payment id, so the label
             // must be built from these fields.
             ResidentUnitModel unit;
             unit.unitId = u"u-lale-a-5"_s;
             unit.unitNumber = u"5"_s;
             unit.blockName = u"A Blok"_s;
             unit.propertyName = u"Lale Bahçesi Sitesi"_s;
             // In kuruş, so the resident owes 1,250.00.
             unit.balance = Money::fromKurus(125000);
             // The opener gets either a redirect to the declared payment or nothing. The expected
             // label is therefore also proof that the redirect came through after the refused
             // dismissals.
             return asText(showDeclarePaymentDialog(
                 &f.window, f.pages.context(f.repo.client(), &f.window),
                 {.repository = ResidentRepository({.client = &f.repo.client(), .company = {}}),
                  .units = {unit},
                  .tenantId = kSavesCompany,
                  .firstName = u"Mehmet"_s,
                  .lastName = u"Demir"_s,
                  .payment = std::nullopt}));
         },
         [](SaveFixture& f) { f.press(u"saveButton"_s); },
         {},
         u"Lale Bahçesi Sitesi · A Blok · No 5"_s},
        {"resident's new request",
         "POST",
         u"/resident/requests"_s,
         QJsonObject{{u"id"_s, u"sr-9"_s},
                     {u"reference_no"_s, u"TLP-2026-0009"_s},
                     {u"property_id"_s, u"p-gul"_s},
                     {u"property_name"_s, u"Gül Apartmanı"_s},
                     {u"title"_s, u"Otopark aydınlatması"_s},
                     {u"description"_s, u"Lambalar yanmıyor."_s},
                     {u"category"_s, u"FAULT"_s},
                     {u"priority"_s, u"NORMAL"_s},
                     {u"status"_s, u"OPEN"_s},
                     {u"reporter_name"_s, u"Mehmet Demir"_s}},
         [](SaveFixture& f) {
             // A unit without a block name, unlike the one in the declaration row. Being the only
             // unit offered, it needs no choice.
             ResidentUnitModel unit;
             unit.unitId = u"u-gul-3"_s;
             unit.unitNumber = u"3"_s;
             unit.propertyName = u"Gül Apartmanı"_s;
             return asText(showCreateRequestDialog(
                 &f.window, ResidentRepository({.client = &f.repo.client(), .company = {}}),
                 {unit}));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"requestTitleField"_s, u"Otopark aydınlatması"_s);
             setFieldText(f, u"requestDescriptionField"_s, u"Lambalar yanmıyor."_s);
             f.press(u"sendRequestButton"_s);
         },
         {},
         u"true"_s},
        {"announcement",
         "POST",
         u"/operations/announcements"_s,
         QJsonObject{{u"id"_s, u"an-9"_s},
                     {u"title"_s, u"Asansör bakımı"_s},
                     {u"body"_s, u"Cuma günü bakım var."_s},
                     {u"category"_s, u"GENERAL"_s}},
         [](SaveFixture& f) {
             return asText(showAnnouncementDialog(
                 &f.window, {.operations = f.operations(), .properties = {}}));
         },
         [](SaveFixture& f) {
             setFieldText(f, u"announcementTitleField"_s, u"Asansör bakımı"_s);
             setFieldText(f, u"announcementBodyField"_s, u"Cuma günü bakım var."_s);
             f.press(u"publishButton"_s);
         },
         {},
         u"true"_s},
        {"console payment form, installment plan",
         "POST",
         u"/tenants/{id}/installment-plans"_s,
         console_fixtures::billedCompanyJson(),
         [](SaveFixture& f) {
             // 3000.00 of the setup fee still owed: the planner previews and offers its save.
             const QJsonObject company = console_fixtures::billedCompanyJson(
                 {{u"installment_plans"_s, QJsonArray()},
                  {u"fee_item_ledgers"_s,
                   QJsonArray{console_fixtures::ledgerJson(u"SETUP_FEE"_s, 60000, 57000)}}});
             // The option opens the planner straight away, so its save button can be pressed
             // without further steps. The opener must get "plan saved", which asText keeps
             // distinct from a recorded payment.
             return asText(showRecordPaymentDialog(
                 &f.window, f.pages.context(f.repo.client(), &f.window), nullptr,
                 TenantAdminModel::fromJson(company),
                 {.paymentType = u"SETUP_FEE"_s, .openInstallmentPlanner = true},
                 QDateTime(QDate(2026, 1, 31), QTime(10, 0))));
         },
         [](SaveFixture& f) { f.press(u"save_installment_plan_btn"_s); },
         {},
         u"plan saved"_s},
        {"console white-label form",
         "PUT",
         u"/tenants/{id}"_s,
         console_fixtures::billedCompanyJson(),
         [](SaveFixture& f) {
             // The save reads the company afresh first; that read is answered at once.
             f.repo.answer("GET", u"/tenants/{id}"_s, console_fixtures::billedCompanyJson());
             // The read and the save share one path and differ only in method. The fixture holds
             // the PUT while the GET above is answered, so the form gets as far as its save and
             // waits there.
             return asText(showWhiteLabelConfigDialog(
                 &f.window, f.pages.context(f.repo.client(), &f.window),
                 TenantAdminModel::fromJson(console_fixtures::billedCompanyJson())));
         },
         [](SaveFixture& f) { f.press(u"wl_config_save_btn"_s); },
         {},
         u"true"_s},
        {"request conversation, reply", "POST", u"/operations/requests/{id}/messages"_s,
         QJsonObject(),
         [](SaveFixture& f) {
             // Scripted before the dialog opens, because opening it starts the read of the
             // request.
             f.repo.answer("GET", u"/operations/requests/{id}"_s, fixtures::serviceRequest());
             const auto opened = asText(
                 showRequestDetailDialog(&f.window, f.pages.context(f.repo.client(), &f.window),
                                         f.operations(), u"sr-1"_s, [] {}));
             // The reply is offered once the request was read.
             waitUntil(
                 [&f] {
                     // Looked up on each poll, since the view may not exist yet when waiting
                     // begins. An existing view is not enough either: the request must have been
                     // read.
                     auto* view = f.window.findChild<RequestDetailView*>();
                     return view && view->request().has_value();
                 },
                 "the request was not read");
             return opened;
         },
         [](SaveFixture& f) {
             setFieldText(f, u"replyField"_s, u"Yarın bakılacak"_s);
             f.press(u"sendReplyButton"_s);
         },
         // The reply keeps the conversation open; "Kapat" then says it changed.
         [](SaveFixture& f) {
             // Closing is refused while the reply is still being sent, so the test waits for the
             // action to end before pressing the close button. Pressed too early, it would do
             // nothing and the future would never finish.
             QTRY_VERIFY(!f.window.findChild<RequestDetailView*>()->busyAction());
             f.press(u"closeRequestButton"_s);
         },
         u"true"_s},
        {"team member's role change",
         "PUT",
         u"/tenant-team/accounts/{id}/role"_s,
         QJsonObject(),
         [](SaveFixture& f) {
             TenantRoleModel role;
             role.id = u"r-1"_s;
             role.name = u"Muhasebe"_s;
             TeamMemberModel member;
             member.userId = u"u-7"_s;
             member.fullName = u"Ali Veli"_s;
             member.tenantRoleId = u"r-1"_s;
             member.tenantRoleName = u"Muhasebe"_s;
             // The member already holds r-1, the only role offered. Saving with the choice
             // unchanged must still send the PUT, as the row waits for exactly that request.
             return asText(showTeamRoleChangeDialog(
                 &f.window, TenantTeamRepository({&f.repo.client(), kSavesCompany}), member,
                 {role}));
         },
         [](SaveFixture& f) { f.press(u"saveRoleChange"_s); },
         {},
         u"true"_s},
        {"console company creation",
         "POST",
         u"/tenants"_s,
         QJsonObject{{u"tenant"_s, console_fixtures::billedCompanyJson()},
                     {u"owner_email"_s, u"ali@x.com"_s},
                     {u"temporary_password"_s, kSavesPassword}},
         [](SaveFixture& f) {
             // The shared list reads the companies with this GET, which is answered with an empty
             // list; only the POST on the same path is held.
             f.repo.answer("GET", u"/tenants"_s, QJsonArray());
             // Kept in the fixture because the dialog receives a bare pointer to it, so it has to
             // live on after this function returns. The factory captures the fixture by reference
             // and makes repositories over its client.
             f.consoleTenants = std::make_unique<TenantsListState>(
                 [&f] { return TenantAdminRepository(f.repo.client()); });
             return asText(showCreateTenantDialog(
                 &f.window, f.pages.context(f.repo.client(), &f.window), f.consoleTenants.get()));
         },
         [](SaveFixture& f) {
             // The owner's details and the company name are the minimum this row fills in. The
             // email typed here is the same as owner_email in the answer, and it is the text
             // expected from the opener.
             setFieldText(f, u"firstNameField"_s, u"Ali"_s);
             setFieldText(f, u"lastNameField"_s, u"Kaya"_s);
             setFieldText(f, u"phoneField"_s, u"0532 111 22 33"_s);
             setFieldText(f, u"emailField"_s, u"ali@x.com"_s);
             setFieldText(f, u"companyNameField"_s, u"Akasya Sitesi Yönetimi"_s);
             f.press(u"saveButton"_s);
         },
         {},
         u"ali@x.com"_s},
    };
    return cases;
}

} // namespace

// A single data-driven test. To cover another saving dialog, add a row to savesDialogCases(); the
// test body stays as it is unless the dialog needs a new way of being dismissed.
class TestDialogSaves : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all rows, so that the dialogs are built with the theme already applied.
    void initTestCase() { applyThemeForTest(); }

    // Qt Test pairs this with the test by name, the same name plus _data, so the two have to be
    // renamed together.
    void save_survivesEveryDismissalWhileItRuns_andReachesTheOpener_data()
    {
        // Only the index goes through the data table. The case itself, with its functions, is
        // fetched from the static list, which is the same one in both places.
        QTest::addColumn<int>("row");
        for (qsizetype i = 0; i < savesDialogCases().size(); ++i)
            QTest::newRow(savesDialogCases().at(i).name) << int(i);
    }

    void save_survivesEveryDismissalWhileItRuns_andReachesTheOpener()
    {
        QFETCH(int, row);
        const DialogCase& dialog = savesDialogCases().at(row);
        // New for each row, so the counter starts at 0, `held` is null and no dialog is left over
        // from the row before.
        SaveFixture f;
        // Must come before the dialog is opened and saved. A request reaching the service earlier
        // would not be captured, and the wait below would time out.
        f.hold(dialog.method, dialog.route);
        const QFuture<QString> result = dialog.open(f);
        dialog.fillAndSave(f);
        // The dismissals may start only now. Before the save is under way a dialog is free to
        // close, and the checks below would then fail for the wrong reason.
        QTRY_VERIFY(f.held);

        // Clears itself when the barrier is destroyed. It first proves that the dismissals left
        // the barrier alive and at the end that the finished dialog has really gone.
        QPointer<ModalBarrier> barrier = f.top();
        QVERIFY(barrier);
        QTest::keyClick(barrier, Qt::Key_Escape);
        // The position is relative to the barrier, so this presses its top left corner, away from
        // a dialog placed further in.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(4, 4));
        // Hidden while the save runs where the dialog has one; its action refuses as well.
        if (auto* close = barrier->findChild<ActionButton*>(u"appModalClose"_s)) {
            // The button is optional, but where it exists it must be hidden. It is then clicked
            // from code all the same, because hiding a button does not disconnect its action.
            QVERIFY(!close->isVisible());
            close->click();
        }
        // The route that other code would take to close the dialog, with no key or mouse involved.
        // It has to be refused like the rest.
        AppModal::dismiss(barrier->dialog());
        // Lets queued events run first, so that a dismissal that acts with a delay shows up in the
        // checks below and not after them.
        QCoreApplication::processEvents();
        // Three separate conditions: the barrier still exists, it is not merely hidden, and the
        // opener has not been given a result. Any one of them could break while the other two
        // hold.
        QVERIFY(barrier);
        QVERIFY(barrier->isVisible());
        QVERIFY(!result.isFinished());

        // Releases the save with the status that suits its method: 201 for the rows that POST, 200
        // for those that PUT or PATCH.
        f.held->json(dialog.answer, dialog.method == "POST" ? 201 : 200);
        if (dialog.afterAnswer)
            dialog.afterAnswer(f);
        // Waits for the opener's result, which must be the saved one and not the "none", "left" or
        // false of a dialog that was given up.
        QCOMPARE(await(result), dialog.expected);
        QCOMPARE(f.received, 1);
        // Polled, because the barrier may be destroyed a little after the future has finished.
        QTRY_VERIFY(!barrier);
    }
};

#include "tst_dialog_saves.moc"
VELMORA_TEST(TestDialogSaves)
