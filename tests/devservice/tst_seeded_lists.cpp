/*
 * Signs demo accounts in to a local service and checks that the client's own readers and
 * repositories show what the service's seed holds. Each data table pairs an account and a company
 * with a function object; the test signs in, runs that function and gets back a list of problem
 * texts, where an empty list is a pass. Readers of the first kind take the raw JSON of one route,
 * those of the second kind make their own requests through a repository. Both also receive the
 * DemoState, so they can tell a value lost on the way from one the seed does not have. An answer
 * that cannot be read is thrown as an exception, which the test turns into a failure.
 */
#include "await.h"
#include "core/json/json_reader.h"
#include "core/money/money.h"
#include "core/network/api_client.h"
#include "core/network/tenant_interceptor.h"
#include "core/state/tenant_id_state.h"
#include "demo_service_fixture.h"
#include "features/notifications/data/notification_inbox.h"
#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_payment_model.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/domain/manual_payment_rules.h"
#include "features/tenant/communication/data/communication_repository.h"
#include "features/tenant/company_operations/data/company_expense_model.h"
#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_vehicle_model.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "features/tenant/company_operations/data/fixed_asset_model.h"
#include "features/tenant/company_operations/data/office_subscription_model.h"
#include "features/tenant/company_operations/data/shift_assignment_model.h"
#include "features/tenant/company_operations/data/vendor_model.h"
#include "features/tenant/dues/data/charge_batch_model.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/finance/data/finance_repository.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"
#include "features/tenant/register/data/person_model.h"
#include "features/tenant/register/data/unit_directory_model.h"
#include "features/tenant/reports/data/reporting_repository.h"
#include "features/tenant/service_contracts/data/service_contract_model.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"
#include "features/tenant/site_operations/data/service_request_model.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "features/tenant/team/data/tenant_roles_repository.h"
#include "features/tenant/team/data/tenant_team_repository.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// Reads one answer of the stand-in as the client does and names what a person would see as a
// default although the seed holds a value. Throws what the client's reader throws.
using SeedReader = std::function<QStringList(const QJsonValue& answer, devservice::DemoState&)>;
// Lets a reader stand in a column of a data table and be taken out again by QFETCH.
Q_DECLARE_METATYPE(SeedReader)

// Reads the seed of one company through the client's own repository, as its page does, and
// names what a person would see as a default although the seed holds a value.
using RepositoryRead =
    std::function<QStringList(const CompanyScope& scope, devservice::DemoState& seed)>;
// Needed for the "read" column, in the same way as for SeedReader.
Q_DECLARE_METATYPE(RepositoryRead)

namespace {

using namespace velmora::test_values;

// A row of a detail and the key of the served record it shows. A row may show nothing when the
// record holds the key as null (or zero), or leaves it out where the record may do so.
struct ShownKey {
    QString label;
    QString key;
    bool mayBeAbsent = false;
};

// True for a missing row, a blank text, or a text that has a dash or ₺0,00 anywhere in it.
// Searching inside the text matters for rows that join two values, such as "₺0,00 / ₺18,00". An
// amount like ₺10,00 does not match, because the lira sign has to stand directly before the zero.
bool isShownDefault(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty() || text->contains(u"—") || text->contains(u"₺0,00");
}

// Tells whether a default on screen is right for the held value. Null is accepted for any key, a
// missing key only where the caller allows it.
bool holdsNothing(const QJsonValue& held, bool mayBeAbsent)
{
    if (held.isNull() || (held.isUndefined() && mayBeAbsent))
        return true;
    // A held zero is rightly shown as ₺0,00, so it is no problem either. A value that cannot be
    // read as money does not count as nothing.
    const std::optional<Money> amount = Money::fromWire(held);
    return amount && *amount == Money();
}

// The first row with this label. No such row gives nullopt, which isShownDefault counts as a
// default, so a renamed or dropped row is reported too.
std::optional<QString> rowValue(const OfficeDetailSection& section, const QString& label)
{
    for (const auto& row : section.rows) {
        if (row.first == label)
            return row.second;
    }
    return std::nullopt;
}

// The sections from `first` on, one for each of `entries`, checked row by row.
QStringList defaultsShown(const QList<OfficeDetailSection>& sections, qsizetype first,
                          const QList<QJsonObject>& entries, const QList<ShownKey>& keys)
{
    // Sections and entries are paired by position: section first + k shows entry k. Callers must
    // therefore pass the entries in the order in which the detail lists them.
    QStringList problems;
    // With unequal counts the pairs would be wrong from some point on, so only the count is
    // reported. With first = 1, three sections fit two entries.
    if (sections.size() - first != entries.size())
        return {u"%1 sections for %2 records"_s.arg(sections.size() - first).arg(entries.size())};
    for (qsizetype i = first; i < sections.size(); ++i) {
        const OfficeDetailSection& section = sections.at(i);
        const QJsonObject& entry = entries.at(i - first);
        const QString id = entry.value(u"id").toString();
        if (isShownDefault(section.title))
            problems.append(id + u": title \"" + section.title + u'"');
        for (const ShownKey& shown : keys) {
            const std::optional<QString> value = rowValue(section, shown.label);
            // Both halves are needed: a default alone may be correct, and only together with a
            // held value does it mean that something was lost.
            if (isShownDefault(value) && !holdsNothing(entry.value(shown.key), shown.mayBeAbsent))
                problems.append(id + u": " + shown.label + u" shows \""
                                + value.value_or(u"(none)"_s) + u"\" for " + shown.key);
        }
    }
    return problems;
}

// Throws for anything but an array, which the test reports as an unreadable answer. An element
// that is not an object becomes an empty one, so the count stays the same.
QList<QJsonObject> objectsOf(const QJsonValue& answer)
{
    if (!answer.isArray())
        throw std::runtime_error("the answer is not a list");
    QList<QJsonObject> objects;
    for (const auto& value : answer.toArray())
        objects.append(value.toObject());
    return objects;
}

// Keeps the order of the input, on which the pairing by position in defaultsShown relies.
QList<QJsonObject> whereKey(const QList<QJsonObject>& records, QStringView key, const QString& id)
{
    QList<QJsonObject> kept;
    for (const auto& record : records) {
        if (record.value(key).toString() == id)
            kept.append(record);
    }
    return kept;
}

// The values in the order of their first appearance, each once. Records without the key share one
// empty string.
QStringList distinctValues(const QList<QJsonObject>& records, QStringView key)
{
    QStringList values;
    for (const auto& record : records) {
        if (!values.contains(record.value(key).toString()))
            values.append(record.value(key).toString());
    }
    return values;
}

// A list read with the model's own reader; every record names itself.
template <typename T> SeedReader recordsNamed(std::function<QString(const T&)> name)
{
    // The name function is captured by copy, because the reader is stored in a data table and runs
    // long after this function has returned.
    return [name](const QJsonValue& answer, devservice::DemoState&) {
        if (!answer.isArray())
            throw std::runtime_error("the answer is not a list");
        QStringList problems;
        // A model that reads a missing time as "now" is handed the time of reading.
        const QList<T> records = [&answer] {
            // Chosen at compile time for each model: if T::fromJson takes the JSON object alone,
            // that form is used. The other branch is discarded and need not compile for such a T.
            if constexpr (requires(const QJsonObject& json) { T::fromJson(json); })
                return json::listOf<T>(answer.toArray());
            else
                return json::listOf<T>(answer.toArray(), QDateTime::currentDateTime());
        }();
        for (qsizetype i = 0; i < records.size(); ++i) {
            // The message gives the position in the list, since a generic T offers nothing but the
            // name to identify a record by.
            if (name(records.at(i)).trimmed().isEmpty())
                problems.append(u"record %1: empty name"_s.arg(i));
        }
        return problems;
    };
}

// The route returns the bills of all subscriptions in one list, while the detail shows one
// subscription. The answer is therefore checked once for each subscription id found in it.
QStringList billsShown(const QJsonValue& answer, devservice::DemoState&)
{
    const QList<QJsonObject> bills = objectsOf(answer);
    QStringList problems;
    for (const QString& subscriptionId : distinctValues(bills, u"subscription_id")) {
        // Only the id is filled in, which is enough to match the bills. The section about the
        // subscription itself would be full of defaults and is not checked.
        OfficeSubscriptionModel subscription;
        subscription.id = subscriptionId;
        // The detail gets all bills, not just those of this subscription. The count check in
        // defaultsShown then also notices when it picks out too many or too few.
        const auto sections = office_expense_rules::subscriptionDetail(
            subscription, json::listOf<SubscriptionBillModel>(answer.toArray()));
        if (!sections)
            throw std::runtime_error("the bills of a subscription cannot be read");
        // Starts at 1 to skip the leading section about the subscription. The bills follow it, one
        // section each.
        problems += defaultsShown(*sections, 1, whereKey(bills, u"subscription_id", subscriptionId),
                                  {{u"Fatura tarihi"_s, u"invoice_date"_s},
                                   {u"Son ödeme"_s, u"due_date"_s},
                                   {u"Net / vergi"_s, u"net_amount"_s},
                                   {u"Toplam"_s, u"total_amount"_s},
                                   {u"Tüketim"_s, u"consumption_amount"_s},
                                   {u"Ödeme"_s, u"paid_on"_s},
                                   {u"Fatura numarası"_s, u"invoice_number"_s}});
    }
    return problems;
}

// Works like billsShown, with the vendor as the group: each vendor's detail is built from the full
// list of contracts and compared with the contracts of that vendor.
QStringList contractsShown(const QJsonValue& answer, devservice::DemoState&)
{
    const QList<QJsonObject> contracts = objectsOf(answer);
    QStringList problems;
    for (const QString& vendorId : distinctValues(contracts, u"vendor_id")) {
        VendorModel vendor;
        vendor.id = vendorId;
        const auto sections = office_expense_rules::vendorDetail(
            vendor, json::listOf<VendorContractModel>(answer.toArray()));
        if (!sections)
            throw std::runtime_error("the contracts of a vendor cannot be read");
        // Starts at 0, since this detail has no leading section: every section is a contract.
        problems += defaultsShown(*sections, 0, whereKey(contracts, u"vendor_id", vendorId),
                                  {{u"Hizmet"_s, u"service_type"_s},
                                   {u"Ofis"_s, u"office_name"_s},
                                   {u"Dönemsel ücret"_s, u"periodic_fee"_s},
                                   {u"Başlangıç"_s, u"starts_on"_s},
                                   {u"Bitiş"_s, u"ends_on"_s},
                                   {u"Ödeme günü"_s, u"payment_day"_s}});
    }
    return problems;
}

// Checks one vehicle's history, where fuel and maintenance entries end up in a single list of
// sections but have different rows.
QStringList historyShown(const QJsonValue& answer, devservice::DemoState&)
{
    const QJsonObject history = answer.toObject();
    const auto sections = std::optional(office_expense_rules::vehicleDetail(
        CompanyVehicleModel(), VehicleHistory::fromJson(history)));
    const QList<QJsonObject> fuel = objectsOf(history.value(u"fuel"));
    const QList<QJsonObject> maintenance = objectsOf(history.value(u"maintenance"));
    // Without entries the checks below would have nothing to compare and would pass. The vehicles
    // in the data table are expected to have both kinds.
    if (fuel.isEmpty() || maintenance.isEmpty())
        return {u"the seeded vehicle has no fuel or no maintenance"_s};
    // The order is one leading section, then fuel, then maintenance. With two fuel entries and one
    // maintenance entry there are four sections: mid(0, 3) leaves two for the fuel after the
    // first, and the second call starts at 3 with one left. Without the cut, the count check for
    // fuel would also see the maintenance section.
    return defaultsShown(sections->mid(0, 1 + fuel.size()), 1, fuel,
                         {{u"İstasyon"_s, u"station_name"_s},
                          {u"Yakıt"_s, u"fuel_type"_s},
                          {u"Litre / birim fiyat"_s, u"unit_price"_s},
                          {u"Tutar"_s, u"total_amount"_s},
                          {u"Kilometre"_s, u"kilometer"_s}})
           + defaultsShown(*sections, 1 + fuel.size(), maintenance,
                           {{u"İşlem"_s, u"maintenance_type"_s},
                            {u"Açıklama"_s, u"description"_s},
                            {u"Tutar"_s, u"total_amount"_s},
                            {u"Kilometre"_s, u"kilometer"_s},
                            {u"Sonraki bakım"_s, u"next_service_km"_s}});
}

// Here each office has a detail of its own, with exactly one section, compared with the raw JSON
// kept in the model.
QStringList officesShown(const QJsonValue& answer, devservice::DemoState&)
{
    QStringList problems;
    for (const CompanyOfficeModel& office : json::listOf<CompanyOfficeModel>(answer.toArray())) {
        const auto sections = office_expense_rules::officeDetail(office, {});
        if (!sections)
            throw std::runtime_error("the deposit of an office cannot be read");
        // The rows marked true may have their key left out of the record. Address and city must be
        // there, so a missing key is not excused for them by that rule.
        problems += defaultsShown(*sections, 0, {office.raw},
                                  {{u"Adres"_s, u"address_line"_s},
                                   {u"Şehir"_s, u"city"_s},
                                   {u"İlçe"_s, u"district"_s, true},
                                   {u"Aylık kira"_s, u"monthly_rent"_s, true},
                                   {u"Mülk sahibi"_s, u"landlord_name"_s, true},
                                   {u"Depozito"_s, u"deposit_amount"_s, true},
                                   {u"Kira ödeme günü"_s, u"rent_payment_day"_s, true}});
    }
    return problems;
}

// An expense's title, and its amounts as its detail shows them ("Net: … · Vergi: …").
QStringList expensesShown(const QJsonValue& answer, devservice::DemoState&)
{
    // The amounts are checked one at a time and not as the joined text, so the message can name
    // the key that was lost.
    QStringList problems;
    for (const CompanyExpenseModel& expense : json::listOf<CompanyExpenseModel>(answer.toArray())) {
        if (expense.title.trimmed().isEmpty())
            problems.append(expense.id + u": empty title"_s);
        for (const QString& key : {u"net_amount"_s, u"tax_amount"_s, u"total_amount"_s}) {
            const QJsonValue held = expense.raw.value(key);
            // An amount that cannot be read falls back to zero and is then reported, because
            // holdsNothing does not accept it. A seeded zero or null passes.
            if (isShownDefault(Money::fromWire(held).value_or(Money()).toDisplayText())
                && !holdsNothing(held, false))
                problems.append(expense.id + u": ₺0,00 for "_s + key);
        }
    }
    return problems;
}

// The resident's units as the building information shows them: the address is the seeded
// property's.
QStringList residentOverviewShown(const QJsonValue& answer, devservice::DemoState& seed)
{
    // The current time is handed in because this model's reader asks for one next to the JSON.
    const ResidentOverviewModel overview =
        ResidentOverviewModel::fromJson(answer.toObject(), QDateTime::currentDateTime());
    QStringList problems;
    if (overview.displayName.trimmed().isEmpty())
        problems.append(u"empty display name"_s);
    for (const ResidentUnitModel& unit : overview.units) {
        // An unknown property gives an empty object and so an empty address, in which case the
        // dash is not reported.
        const QJsonObject property =
            seed.findById(u"properties"_s, unit.propertyId).value_or(QJsonObject());
        for (const auto& entry : resident_portal_rules::unitInformation(unit)) {
            // Compared as a whole and not searched for, so an address that merely contains a dash
            // passes.
            if (entry.label == u"Adres" && entry.value == u"—"
                && !property.value(u"address_line").toString().isEmpty())
                problems.append(unit.unitId + u": Adres shows \"—\""_s);
        }
    }
    return problems;
}

// The answer is an object with the items inside, which is why recordsNamed, made for plain lists,
// cannot read it.
QStringList inboxShown(const QJsonValue& answer, devservice::DemoState&)
{
    QStringList problems;
    for (const AppNotification& item : NotificationInbox::fromJson(answer.toObject()).items) {
        if (item.title.trimmed().isEmpty())
            problems.append(item.id + u": empty title"_s);
    }
    return problems;
}

// The seeded records of one company in `collection`.
QList<QJsonObject> seededOf(devservice::DemoState& seed, const QString& collection,
                            const QString& company)
{
    // Matches on tenant_id and keeps the order of the seed. Records without a tenant_id are left
    // out for any real company.
    QList<QJsonObject> records;
    for (const auto& value : seed.collection(collection)) {
        if (value.toObject().value(u"tenant_id").toString() == company)
            records.append(value.toObject());
    }
    return records;
}

// Names every blank text of every record. The id and text functions are usually given as pointers
// to members, which std::function can call on a record; T cannot be deduced from those, so callers
// write it out.
template <typename T>
QStringList emptyTexts(const QList<T>& records, std::function<QString(const T&)> id,
                       const QList<std::pair<QString, std::function<QString(const T&)>>>& texts)
{
    QStringList problems;
    for (const T& record : records) {
        for (const auto& [name, text] : texts) {
            if (text(record).trimmed().isEmpty())
                problems.append(id(record) + u": empty "_s + name);
        }
    }
    return problems;
}

// A list the page shows as empty although the seed holds records for the company.
QStringList emptyWhereSeeded(qsizetype read, devservice::DemoState& seed, const QString& collection,
                             const QString& company)
{
    // Only an entirely empty result is reported. Reading three of five seeded records passes, as a
    // list may hold back some of them, and a company without seeded records may show none.
    const qsizetype seeded = seededOf(seed, collection, company).size();
    if (read == 0 && seeded > 0)
        return {u"%1: none read of %2 seeded"_s.arg(collection).arg(seeded)};
    return {};
}

// The company's figures for this year: each layer the seed has books for shows a figure.
QStringList analyticsShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    // The range runs from 1 January to 31 December of the current year, the same year that
    // inThisYear tests the seed for.
    const QDate today = QDate::currentDate();
    const FinanceAnalyticsModel figures = await(
        FinanceRepository(scope).analytics(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)));
    // Tells whether the company has a seeded record dated this year, so that a figure is demanded
    // only where there is something to add up.
    const auto inThisYear = [&](const QString& collection, QStringView dayKey) {
        for (const QJsonObject& record : seededOf(seed, collection, scope.company)) {
            // The first ten characters are the day, so "2024-03-05T10:00:00" is read as
            // 2024-03-05. A missing or unreadable day gives an invalid date, whose year is 0 and
            // matches no current year.
            const QDate day =
                QDate::fromString(record.value(dayKey).toString().left(10), Qt::ISODate);
            if (day.year() == today.year())
                return true;
        }
        return false;
    };
    // Each figure is tied to the collection it is drawn from and only has to differ from zero. The
    // exact sums are not recomputed here.
    QStringList problems;
    if (inThisYear(u"service_invoices"_s, u"issued_on")
        && figures.companyAccruedRevenue.current == Money())
        problems.append(u"service invoices this year, revenue ₺0,00"_s);
    if (inThisYear(u"company_expenses"_s, u"expense_date")
        && figures.companyExpense.current == Money())
        problems.append(u"company expenses this year, expense ₺0,00"_s);
    if (inThisYear(u"dues_collections"_s, u"occurred_on")
        && figures.propertyCollections.current == Money())
        problems.append(u"dues collections this year, collections ₺0,00"_s);
    // Asked for without looking at the seed: the trend must have entries for either company.
    if (figures.monthlyTrend.isEmpty())
        problems.append(u"no monthly trend"_s);
    return problems;
}

QStringList reportsShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    ReportingRepository reports(scope);
    const QList<ReportJobModel> jobs = await(reports.reports(false));
    // Ties the number of jobs read to the seed first, since the checks on single jobs find nothing
    // wrong in an empty list.
    QStringList problems = emptyWhereSeeded(jobs.size(), seed, u"report_jobs"_s, scope.company);
    problems += emptyTexts<ReportJobModel>(
        jobs, &ReportJobModel::id,
        {{u"title"_s, &ReportJobModel::title}, {u"status"_s, &ReportJobModel::status}});
    for (const ReportJobModel& job : jobs) {
        // A creation time that could not be read is left invalid in the model, where the text
        // checks would not notice it.
        if (!job.createdAt.isValid())
            problems.append(job.id + u": no creation time"_s);
    }
    // The branding is a single record and not a list, so its name is checked directly.
    if (await(reports.branding()).effectiveName.trimmed().isEmpty())
        problems.append(u"branding: empty name"_s);
    return problems;
}

QStringList communicationShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    // The five lists are fetched one after another, each awaited before the next request is sent.
    CommunicationRepository communication(scope);
    const auto templates = await(communication.listTemplates());
    const auto automations = await(communication.listAutomations());
    const auto history = await(communication.listHistory({}));
    const auto recipients = await(communication.listRecipients());
    const auto channels = await(communication.listChannels());
    // Templates, automations and history are compared with their seeded collections. Recipients
    // are checked by name only, and for channels it is enough that there are some.
    QStringList problems =
        emptyWhereSeeded(templates.size(), seed, u"communication_templates"_s, scope.company)
        + emptyWhereSeeded(automations.size(), seed, u"communication_automations"_s, scope.company)
        + emptyWhereSeeded(history.size(), seed, u"message_logs"_s, scope.company);
    problems +=
        emptyTexts<CommunicationTemplateItem>(templates, &CommunicationTemplateItem::id,
                                              {{u"name"_s, &CommunicationTemplateItem::name},
                                               {u"body"_s, &CommunicationTemplateItem::body}});
    problems += emptyTexts<CommunicationAutomationItem>(
        automations, &CommunicationAutomationItem::id,
        {{u"name"_s, &CommunicationAutomationItem::name},
         {u"trigger"_s, &CommunicationAutomationItem::triggerEvent}});
    problems +=
        emptyTexts<NotificationLogItem>(history, &NotificationLogItem::id,
                                        {{u"message"_s, &NotificationLogItem::message},
                                         {u"contact"_s, &NotificationLogItem::recipientContact}});
    for (const NotificationLogItem& entry : history) {
        // An entry can have its message and contact and still lack its time, so this is checked
        // apart from the texts.
        if (!entry.createdAt.isValid())
            problems.append(entry.id + u": no time"_s);
    }
    problems += emptyTexts<RecipientOptionItem>(recipients, &RecipientOptionItem::id,
                                                {{u"name"_s, &RecipientOptionItem::fullName}});
    if (channels.isEmpty())
        problems.append(u"no channels"_s);
    return problems;
}

QStringList teamShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    // Members, roles and the permission catalogue are read separately, then checked for blanks
    // that would show up on the team page.
    const auto members = await(TenantTeamRepository(scope).listMembers());
    TenantRolesRepository rolesRepository(scope);
    const auto roles = await(rolesRepository.listRoles());
    const auto catalog = await(rolesRepository.listPermissionCatalog());
    QStringList problems;
    if (members.isEmpty())
        problems.append(u"no team members"_s);
    problems += emptyTexts<TeamMemberModel>(
        members, &TeamMemberModel::userId,
        {{u"name"_s, &TeamMemberModel::fullName}, {u"email"_s, &TeamMemberModel::email}});
    for (const TeamMemberModel& member : members) {
        // A member without a role is fine. With a role id the name must be there too; a missing
        // and a blank name are treated alike.
        if (member.tenantRoleId && member.tenantRoleName.value_or(QString()).trimmed().isEmpty())
            problems.append(member.userId + u": a role without a name"_s);
    }
    problems += emptyWhereSeeded(roles.size(), seed, u"tenant_roles"_s, scope.company);
    problems += emptyTexts<TenantRoleModel>(roles, &TenantRoleModel::id,
                                            {{u"name"_s, &TenantRoleModel::name}});
    for (const PermissionCatalogItem& item : catalog) {
        // A permission without a title would be shown by its code, so a blank title counts as a
        // default even though something is on screen.
        if (item.title.trimmed().isEmpty())
            problems.append(item.code + u": shown as its code"_s);
    }
    if (catalog.isEmpty())
        problems.append(u"empty permission catalogue"_s);
    return problems;
}

QStringList recordCentreShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    SupportToolsRepository records(scope);
    // Documents are only checked one by one, while decisions and payroll periods are also compared
    // with the seed for being empty.
    const auto documents = await(records.documents(false));
    const auto decisions = await(records.decisions());
    const auto periods = await(records.payroll());
    QStringList problems =
        emptyWhereSeeded(decisions.size(), seed, u"decisions"_s, scope.company)
        + emptyWhereSeeded(periods.size(), seed, u"payroll_periods"_s, scope.company);
    problems += emptyTexts<SupportDocument>(
        documents, &SupportDocument::id,
        {{u"title"_s, &SupportDocument::title}, {u"category"_s, &SupportDocument::category}});
    for (const SupportDocument& document : documents) {
        // A size of zero or an invalid date is what stays in the model when the value was not
        // read.
        if (document.sizeBytes <= 0 || !document.documentDate.isValid())
            problems.append(document.id + u": no size or date"_s);
    }
    problems += emptyTexts<DecisionItem>(
        decisions, &DecisionItem::id,
        {{u"number"_s, &DecisionItem::decisionNumber}, {u"title"_s, &DecisionItem::title}});
    for (const PayrollPeriodItem& period : periods) {
        // Catches a period that fell back to numbers such as 0/0. Months 1 to 12 and years from
        // 2000 on are accepted.
        if (period.month < 1 || period.month > 12 || period.year < 2000)
            problems.append(period.id + u": period %1/%2"_s.arg(period.month).arg(period.year));
    }
    return problems;
}

// Every employee's planner around today: the seeded events are all read, each with its title
// and an end after its start.
QStringList calendarShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    // The employees are collected from the seeded events, so each of them must have at least one
    // event to show. Employees without events are not asked for.
    QStringList employees;
    for (const QJsonObject& event : seededOf(seed, u"employee_calendar_events"_s, scope.company)) {
        if (!employees.contains(event.value(u"employee_id").toString()))
            employees.append(event.value(u"employee_id").toString());
    }
    EmployeeCalendarRepository calendar(scope);
    // Taken once, so that every employee is asked about the same span of time.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList problems;
    for (const QString& employee : employees) {
        // The span reaches 60 days back and 60 days ahead. The seeded events of each employee have
        // to touch it, or the next check reports the employee.
        const auto events = await(calendar.list(employee, now.addDays(-60), now.addDays(60)));
        if (events.isEmpty())
            problems.append(employee + u": no events read"_s);
        for (const EmployeeCalendarEvent& event : events) {
            // Written as "not before", so an event that ends at the moment it starts is reported
            // as well.
            if (event.title.trimmed().isEmpty() || !(event.startsAt < event.endsAt))
                problems.append(event.id + u": no title or an end before its start"_s);
        }
    }
    return problems;
}

// A statement shows the unit it is of and a movement for every seeded charge of the unit.
QStringList statementShown(const UnitStatementModel& statement, const QString& unitId,
                           devservice::DemoState& seed)
{
    // Shared by the company's unit page and the resident's page, which get the same statement
    // model through different repositories.
    QStringList problems;
    if (statement.unitNumber.trimmed().isEmpty() || statement.propertyName.trimmed().isEmpty())
        problems.append(unitId + u": no unit number or property name"_s);
    bool charged = false;
    // Looks through the lines of all charge runs for the unit's id. The runs are not filtered by
    // company, as the unit id alone decides.
    for (const auto& run : seed.collection(u"charge_runs"_s)) {
        for (const auto& line : run.toObject().value(u"lines").toArray())
            charged = charged || line.toObject().value(u"unit_id").toString() == unitId;
    }
    // Either list is enough. A unit that no run charges may have an empty statement.
    if (charged && statement.lines.isEmpty() && statement.openCharges.isEmpty())
        problems.append(unitId + u": charged in the seed, no movement shown"_s);
    return problems;
}

// The statements of the company's first units, as the unit page opens them.
QStringList unitStatementsShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    DuesRepository dues(scope);
    QStringList problems;
    // At most four units, in the order of the seed. mid() returns fewer when the company has
    // fewer, and none gives no problems.
    for (const QJsonObject& unit : seededOf(seed, u"units"_s, scope.company).mid(0, 4)) {
        const QString unitId = unit.value(u"id").toString();
        problems += statementShown(await(dues.unitStatement(unitId)), unitId, seed);
    }
    return problems;
}

// The resident's own units and each one's statement.
QStringList residentStatementsShown(const CompanyScope& scope, devservice::DemoState& seed)
{
    // The company in the scope is empty for this row, so the units come from the resident's own
    // overview and not from a company's list.
    ResidentRepository resident(scope);
    const ResidentOverviewModel overview = await(resident.overview());
    QStringList problems;
    // Without units the loop below would check nothing and pass, so this is reported as a problem
    // of its own.
    if (overview.units.isEmpty())
        problems.append(u"the resident holds no unit"_s);
    for (const ResidentUnitModel& unit : overview.units)
        problems += statementShown(await(resident.statement(unit.unitId)), unit.unitId, seed);
    return problems;
}

// One list that every company has. The path carries no query, because the test adds the tenant_id
// itself.
struct SeededRoute {
    QString name;
    QString path;
    SeedReader reader;
};

// The routes tried for each account and company pair. A list whose details show defaults of their
// own has a special reader; the others only check one field that names the record, such as the
// plate of a vehicle or the unit number of a balance.
QList<SeededRoute> companyRoutes()
{
    const QString base = u"/company-operations/"_s;
    return {
        {u"bills"_s, base + u"bills", billsShown},
        {u"vendor contracts"_s, base + u"vendor-contracts", contractsShown},
        {u"offices"_s, base + u"offices", officesShown},
        {u"subscriptions"_s, base + u"subscriptions",
         recordsNamed<OfficeSubscriptionModel>([](const auto& s) { return s.name; })},
        {u"vehicles"_s, base + u"vehicles",
         recordsNamed<CompanyVehicleModel>([](const auto& v) { return v.plate; })},
        {u"vendors"_s, base + u"vendors",
         recordsNamed<VendorModel>([](const auto& v) { return v.name; })},
        {u"assets"_s, base + u"assets",
         recordsNamed<FixedAssetModel>([](const auto& a) { return a.name; })},
        {u"expenses"_s, base + u"expenses", expensesShown},
        {u"employees"_s, base + u"employees",
         recordsNamed<EmployeeModel>([](const auto& e) { return e.fullName; })},
        {u"shifts"_s, base + u"employee-shifts",
         recordsNamed<EmployeeShiftModel>([](const auto& s) { return s.name; })},
        {u"shift assignments"_s, base + u"shift-assignments",
         recordsNamed<ShiftAssignmentModel>([](const auto& a) { return a.employeeName; })},
        {u"service contracts"_s, u"/service-contracts"_s,
         recordsNamed<ServiceContractModel>([](const auto& c) { return c.clientName; })},
        {u"unit directory"_s, u"/properties/directory/units"_s,
         recordsNamed<UnitDirectoryModel>([](const auto& u) { return u.propertyName; })},
        {u"people"_s, u"/properties/people"_s,
         recordsNamed<PersonModel>([](const auto& p) { return p.firstName; })},
        {u"charge runs"_s, u"/dues/charge-runs"_s,
         recordsNamed<ChargeBatchModel>([](const auto& r) { return r.title; })},
        {u"balances"_s, u"/dues/balances"_s,
         recordsNamed<UnitBalanceModel>([](const auto& b) { return b.unitNumber; })},
        {u"announcements"_s, u"/operations/announcements"_s,
         recordsNamed<AnnouncementModel>([](const auto& a) { return a.title; })},
        {u"bank accounts"_s, u"/operations/bank-accounts"_s,
         recordsNamed<BankAccountModel>([](const auto& b) { return b.bankName; })},
        {u"service requests"_s, u"/operations/requests"_s,
         recordsNamed<ServiceRequestModel>([](const auto& r) { return r.title; })},
    };
}

// A console company's fees as the record-payment dialog reads them: every ledger is one of the
// dialog's payment types for the company (so "Tahsil Et" opens on it), every plan spreads a
// one-time item the company owes, and every payment names a payment type.
QStringList seededFeesReadable(const TenantAdminModel& tenant)
{
    namespace rules = manual_payment_rules;
    // The types the dialog would offer for this very company, in contrast to paymentTypes below,
    // which is the same for every company.
    QStringList offered;
    for (const ManualPaymentTypeOption& option : rules::paymentTypeOptions(tenant))
        offered.append(option.paymentType);
    // A past payment is checked against this fixed list and not against the offered types, so it
    // may name a type the company is no longer offered.
    const QStringList paymentTypes{rules::kSetupFee.toString(), rules::kOtherServices.toString(),
                                   rules::kAnnualMaintenance.toString(),
                                   rules::kWhiteLabelMonthly.toString(),
                                   rules::kSubscription.toString()};
    QStringList problems;
    for (const FeeItemLedgerModel& ledger : tenant.feeItemLedgers) {
        // The opening type is only asked for when the ledger is offered, so one fault gives one
        // message. The label is checked in either case.
        if (!offered.contains(ledger.feeItemCode))
            problems.append(tenant.id + u": ledger "_s + ledger.feeItemCode + u" is not offered"_s);
        else if (rules::initialPaymentType(tenant, ledger.feeItemCode) != ledger.feeItemCode)
            problems.append(tenant.id + u": "_s + ledger.feeItemCode + u" opens on another type"_s);
        if (ledger.feeItemLabel.trimmed().isEmpty())
            problems.append(tenant.id + u": ledger "_s + ledger.feeItemCode + u" has no label"_s);
    }
    for (const InstallmentPlanModel& plan : tenant.installmentPlans) {
        // Both must hold: the plan's item is a one-time fee, and the company has a ledger for it.
        if (!rules::isOneTime(plan.feeItemCode) || !tenant.ledgerForFeeItem(plan.feeItemCode))
            problems.append(tenant.id + u": plan of "_s + plan.feeItemCode);
    }
    for (const ManualPaymentRecordModel& payment : tenant.manualPayments) {
        if (!paymentTypes.contains(payment.paymentType))
            problems.append(tenant.id + u": payment of type "_s + payment.paymentType);
    }
    return problems;
}

// The ledgers a company's fees card offers "Taksitlendir" on: one-time, not monthly, still owed.
QStringList seededInstallable(const TenantAdminModel& tenant)
{
    // The codes keep the order of the ledgers, and the test compares them in that order.
    QStringList codes;
    for (const FeeItemLedgerModel& ledger : tenant.feeItemLedgers) {
        // All four conditions are needed. A setup fee that is fully paid drops out because nothing
        // remains, and a ledger whose principal for a plan is zero drops out even if an amount
        // remains.
        if (!ledger.isRecurringMonthly && ledger.remainingAmount > Money()
            && manual_payment_rules::isOneTime(ledger.feeItemCode)
            && manual_payment_rules::planPrincipal(tenant, ledger.feeItemCode) > Money())
            codes.append(ledger.feeItemCode);
    }
    return codes;
}

} // namespace

// Every seeded list fetched from the stand-in and read by the client's own readers, for every
// demo account and the companies it works in: a record the client cannot read fails, and so
// does a default on screen (₺0,00, "—", an empty name) where the seed holds a value.
class TestSeededLists : public QObject {
    Q_OBJECT

private:
    // Held as an optional so that it can be built and torn down around each data row. Sessions and
    // changes made in one row do not reach the next.
    std::optional<DemoServiceFixture> m_demo;

private slots:
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    void seededList_readByTheClient_showsTheSeedsValues_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("route");
        QTest::addColumn<SeedReader>("reader");

        // Each account is paired with a company it may read. The list is multiplied by
        // companyRoutes(): eight pairs and nineteen routes make 152 rows.
        const QList<std::pair<QString, QString>> staff{
            {u"yonetim@velmora.test"_s, kMarmara},
            {u"yonetim@velmora.test"_s, kBogazici},
            {u"admin@velmora.test"_s, kMarmara},
            {u"murat.aksoy@egeprofesyonel.com.tr"_s, u"t-ege"_s},
            {u"hasan.yildiz@karadenizapt.org"_s, u"t-karadeniz"_s},
            {u"selin.ozkan@kapadokyamarka.com"_s, u"t-kapadokya"_s},
            // Closed companies (overdue, suspended) let none of their people in: the console
            // reads their seed.
            {u"admin@velmora.test"_s, u"t-anadolu"_s},
            {u"admin@velmora.test"_s, u"t-trakya"_s}};
        for (const auto& [account, company] : staff) {
            for (const SeededRoute& route : companyRoutes()) {
                // The row name joins account, company and route, so a failure names its place and
                // a single row can be run by name.
                QTest::addRow("%s %s %s", qPrintable(account), qPrintable(company),
                              qPrintable(route.name))
                    << account << company << route.path << route.reader;
            }
        }
        // The path holds the id of one vehicle, so these rows cannot be part of companyRoutes().
        // Each vehicle stands with the company that owns it.
        for (const auto& [company, vehicle] :
             QList<std::pair<QString, QString>>{{kMarmara, u"veh-m-1"_s},
                                                {kMarmara, u"veh-m-2"_s},
                                                {kBogazici, u"veh-b-1"_s},
                                                {kBogazici, u"veh-b-2"_s}}) {
            // The function is wrapped in SeedReader because a data row has to match the type of
            // its column exactly, and a plain function pointer is not converted.
            QTest::addRow("owner history of %s", qPrintable(vehicle))
                << u"yonetim@velmora.test"_s << company
                << u"/company-operations/vehicles/%1/history"_s.arg(vehicle)
                << SeedReader(historyShown);
        }

        for (const QString& account :
             {u"yonetim@velmora.test"_s, u"sakin@velmora.test"_s, u"admin@velmora.test"_s}) {
            // The company is empty on purpose: notifications belong to the account, and the test
            // then sends no tenant_id.
            QTest::addRow("%s notifications", qPrintable(account))
                << account << QString() << u"/notifications"_s << SeedReader(inboxShown);
        }
        // The console reads the companies themselves, so no single company is named here either.
        QTest::newRow("console companies")
            << u"admin@velmora.test"_s << QString() << u"/tenants"_s
            << recordsNamed<TenantAdminModel>([](const auto& t) { return t.name; });

        // The resident's routes find their records through the session, so these rows leave the
        // company empty too.
        const QString resident = u"sakin@velmora.test"_s;
        QTest::newRow("resident overview") << resident << QString() << u"/resident/overview"_s
                                           << SeedReader(residentOverviewShown);
        QTest::newRow("resident announcements")
            << resident << QString() << u"/resident/announcements"_s
            << recordsNamed<AnnouncementModel>([](const auto& a) { return a.title; });
        QTest::newRow("resident payments")
            << resident << QString() << u"/resident/payments"_s
            << recordsNamed<ResidentPaymentModel>([](const auto& p) { return p.unitLabel; });
        QTest::newRow("resident requests")
            << resident << QString() << u"/resident/requests"_s
            << recordsNamed<ServiceRequestModel>([](const auto& r) { return r.title; });
    }
    void seededList_readByTheClient_showsTheSeedsValues()
    {
        QFETCH(QString, account);
        QFETCH(QString, company);
        QFETCH(QString, route);
        QFETCH(SeedReader, reader);

        ApiClient& client = m_demo->signIn(account);
        QueryParams query;
        // An empty company means that the parameter is left out, not that it is sent with an empty
        // value.
        if (!company.isEmpty())
            query.append({u"tenant_id"_s, company});
        // Stands outside the try, so a refused request is not reported as an answer the client
        // could not read.
        const ApiResponse answer = await(client.get(route, query));
        QStringList problems;
        // Readers throw when the JSON has the wrong shape and return texts when it was read but
        // shows defaults. The two are reported in different words.
        try {
            problems = reader(answer.json(), m_demo->state());
        } catch (const std::exception& error) {
            QFAIL(qPrintable(u"the client cannot read the answer: "_s
                             + QString::fromUtf8(error.what())));
        }
        // All problems of the row are joined into one message, so a single run shows every
        // affected record.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    }

    void seededRecords_readThroughTheRepository_showTheSeedsValues_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("company");
        QTest::addColumn<RepositoryRead>("read");

        // Each function covers the requests of one area and returns its problems. Seven areas for
        // two companies make fourteen rows.
        const QList<std::pair<QString, RepositoryRead>> areas{
            {u"finance analytics"_s, analyticsShown},   {u"reports"_s, reportsShown},
            {u"communication"_s, communicationShown},   {u"team and roles"_s, teamShown},
            {u"record centre"_s, recordCentreShown},    {u"staff calendar"_s, calendarShown},
            {u"unit statements"_s, unitStatementsShown}};
        for (const auto& [account, company] : QList<std::pair<QString, QString>>{
                 {u"yonetim@velmora.test"_s, kMarmara}, {u"yonetim@velmora.test"_s, kBogazici}}) {
            for (const auto& [area, read] : areas) {
                QTest::addRow("%s %s", qPrintable(company), qPrintable(area))
                    << account << company << read;
            }
        }
        // The only row without a company: the repository finds the units through the signed-in
        // resident.
        QTest::newRow("resident statements")
            << u"sakin@velmora.test"_s << QString() << RepositoryRead(residentStatementsShown);
        for (const QString& company : {u"t-kapadokya"_s, u"t-ege"_s}) {
            QTest::addRow("console media of %s", qPrintable(company))
                << u"admin@velmora.test"_s << company
                << RepositoryRead([](const CompanyScope& scope, devservice::DemoState& seed) {
                       // This repository works across companies, so it takes the client alone and
                       // is given the company with the call.
                       const auto media = await(
                           TenantAdminRepository(*scope.client).listWhiteLabelMedia(scope.company));
                       QStringList problems = emptyWhereSeeded(
                           media.size(), seed, u"white_label_media"_s, scope.company);
                       // A size of zero or less means that the size was not read, as a stored file
                       // has some bytes.
                       for (const WhiteLabelMediaItemModel& item : media) {
                           if (item.title.trimmed().isEmpty() || item.sizeBytes <= 0)
                               problems.append(item.id + u": no title or size"_s);
                       }
                       return problems;
                   });
        }
    }
    // The console's companies read through the client's repository: their fees are what the
    // record-payment dialog and the installment planner work with.
    void seededConsoleFees_readByTheClient_reachThePaymentDialogAndPlanner_data()
    {
        QTest::addColumn<QString>("company");
        // The fee codes that may be split into instalments, in the order of the company's ledgers,
        // since the lists are compared element by element.
        QTest::addColumn<QStringList>("installable");
        QTest::newRow("Ege, white-label with a plan")
            << u"t-ege"_s << QStringList{u"SETUP_FEE"_s, u"ANNUAL_MAINTENANCE"_s};
        QTest::newRow("Kapadokya, white-label, setup paid")
            << u"t-kapadokya"_s << QStringList{u"ANNUAL_MAINTENANCE"_s};
        // These companies must have nothing to split. The empty list is a real expectation and
        // fails as soon as one ledger qualifies.
        for (const QString& saas :
             {kMarmara, kBogazici, u"t-anadolu"_s, u"t-karadeniz"_s, u"t-akdeniz"_s, u"t-trakya"_s})
            QTest::addRow("%s, SaaS", qPrintable(saas)) << saas << QStringList();
    }
    void seededConsoleFees_readByTheClient_reachThePaymentDialogAndPlanner()
    {
        QFETCH(QString, company);
        QFETCH(QStringList, installable);
        ApiClient& client = m_demo->signIn(u"admin@velmora.test"_s);
        // Read through the repository and not from raw JSON, so the ledgers, plans and payments
        // are the ones the dialog would work with.
        const TenantAdminModel tenant =
            await(TenantAdminRepository(client).getTenantDetail(company));
        // Checked before the codes, so an unreadable ledger is named here and does not just show
        // up as a differing list.
        const QStringList problems = seededFeesReadable(tenant);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
        QCOMPARE(seededInstallable(tenant), installable);
    }

    void seededRecords_readThroughTheRepository_showTheSeedsValues()
    {
        QFETCH(QString, account);
        QFETCH(QString, company);
        QFETCH(RepositoryRead, read);

        // The app's client names the active company in a header as well as in the query.
        TenantIdState previewed;
        // Only the active company is set; the previewed one stays empty, as for a user who works
        // in a company directly.
        TenantIdState active;
        if (!company.isEmpty())
            active.set(company);
        ApiClient& client = m_demo->signIn(account);
        // Added after signing in, so it acts on the requests of the read and not on the sign-in
        // itself.
        client.addInterceptor(std::make_shared<TenantInterceptor>(TenantScope(previewed, active)));
        QStringList problems;
        try {
            // The whole read is inside the try, because the repository sends its requests and
            // parses the answers in one go. A refused request is therefore reported here as well,
            // unlike in the test of the plain lists.
            problems = read(CompanyScope{&client, company}, m_demo->state());
        } catch (const std::exception& error) {
            QFAIL(qPrintable(u"the client cannot read the seed: "_s
                             + QString::fromUtf8(error.what())));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
    }
};

VELMORA_GUILESS_TEST(TestSeededLists)
#include "tst_seeded_lists.moc"
