/*
 * Answers the back-office requests of a company from the demo's stored JSON records. Each section
 * pairs a stored collection with a view function that turns a record into its wire form, and hands
 * both to the generic record routes together with shared archive, restore and filter functions.
 * The remaining GET handlers do their own work: they resolve the caller's company first, then scan
 * the collections and answer with a list or an object. Names, totals and counts are worked out on
 * every read and never written back, so the stored records hold only ids and raw amounts.
 */
#include "demo/company_operations_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "demo/record_routes.h"
#include "server/dev_http_server.h"

#include <QDate>
#include <QJsonArray>
#include <QTimeZone>

namespace devservice {

namespace company_operations_records {

// Only a string counts as archived. A missing key and the null that restoreRecord writes both mean
// a live record, so new records need no `archived_at` at all.
bool isArchived(const QJsonObject& record)
{
    return record.value(u"archived_at").isString();
}

QJsonValue nameOf(DemoState& state, const QString& collection, const QString& id,
                  const QString& key)
{
    // An empty id is what toString() gives for a null or absent reference, so an unassigned office
    // or manager ends here as null without a search. An id that matches no record gives null as
    // well.
    if (id.isEmpty())
        return QJsonValue(QJsonValue::Null);
    const auto record = state.findById(collection, id);
    // A record that exists but lacks the key yields an undefined value, and inserting that into a
    // QJsonObject leaves the key out instead of sending null.
    return record ? record->value(key) : QJsonValue(QJsonValue::Null);
}

} // namespace company_operations_records

namespace company_operations_routes {

using namespace tenant_scope;
using company_operations_records::isArchived;
using company_operations_records::nameOf;

namespace {

// Handed to every section as its manage permission. The GET handlers written out in this file do
// not consult it; they only resolve the caller's company.
const QString kManage = QStringLiteral("company_operations.manage");
const QString kNotFound = QStringLiteral("Kayıt bulunamadı.");
const QString kOffices = QStringLiteral("company_offices");
const QString kEmployees = QStringLiteral("employees");

// Records of the company in the stored order.
QList<QJsonObject> companyRecords(DemoState& state, const QString& collection,
                                  const QString& tenantId)
{
    // A full scan that builds a new list, so a caller can change the returned records without
    // touching the stored ones. The stored order is kept, and the lists sent to the client show it
    // unchanged.
    QList<QJsonObject> records;
    for (const auto& value : state.collection(collection)) {
        const auto record = value.toObject();
        if (record.value(u"tenant_id").toString() == tenantId)
            records.append(record);
    }
    return records;
}

// Takes the record by value: the removal hits this copy, while the stored record keeps the company
// id that companyRecords filters by.
QJsonObject withoutTenant(QJsonObject record)
{
    record.remove(QStringLiteral("tenant_id"));
    return record;
}

QJsonValue officeName(DemoState& state, const QJsonObject& record)
{
    return nameOf(state, kOffices, record.value(u"office_id").toString());
}

QJsonValue employeeName(DemoState& state, const QString& employeeId)
{
    return nameOf(state, kEmployees, employeeId, QStringLiteral("full_name"));
}

// Live records, or with `trash=true` the archived ones.
RecordRoutes::ListFilter archiveFilter(const RecordedRequest& request)
{
    // Only the exact text "true" selects the archive; "1", "TRUE" or a missing parameter list the
    // live records. The flag is read once and captured by value, so the returned filter does not
    // depend on the request any more.
    const bool trash = request.queryValue(QStringLiteral("trash")) == u"true";
    return [trash](const QJsonObject& record) { return isArchived(record) == trash; };
}

bool archiveRecord(DemoState&, const TenantCaller&, const RecordedRequest&, QJsonObject& record,
                   Responder&)
{
    // The first archiving time wins. A record that already has one is left as it is, so archiving
    // it again does not move the time.
    if (!isArchived(record))
        record.insert(QStringLiteral("archived_at"), nowText());
    return true;
}

bool restoreRecord(DemoState&, const TenantCaller&, const RecordedRequest&, QJsonObject& record,
                   Responder&)
{
    // Writes null instead of removing the key. isArchived asks for a string, so the record is live
    // again and the client still finds the field.
    record.insert(QStringLiteral("archived_at"), QJsonValue(QJsonValue::Null));
    return true;
}

// The employee as the service lists it: names resolved, the employer's monthly cost, and never
// a temporary password (one is shown once, by the create that made it).
QJsonObject employeeView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject employee = withoutTenant(stored);
    // The view starts as a copy of the whole record, so anything that must not reach the client
    // has to be taken out by name here. A new internal field of an employee would be sent unless
    // it is removed too.
    employee.remove(QStringLiteral("temporary_password"));
    employee.insert(QStringLiteral("category_name"),
                    nameOf(state, QStringLiteral("employee_categories"),
                           stored.value(u"category_id").toString()));
    employee.insert(QStringLiteral("office_name"), officeName(state, stored));
    employee.insert(QStringLiteral("manager_name"),
                    employeeName(state, stored.value(u"manager_id").toString()));
    // Both parts are turned into whole kurus before they are added, which keeps the sum exact. A
    // salary of 30000.10 and a cost of 6000.20 make 3000010 + 600020 = 3600030 kurus, sent as
    // text.
    employee.insert(QStringLiteral("monthly_employer_cost"),
                    kurus::wireText(kurus::fromStored(stored.value(u"monthly_salary"))
                                    + kurus::fromStored(stored.value(u"monthly_ssi_cost"))));
    return employee;
}

QJsonObject officeView(DemoState&, const QJsonObject& stored)
{
    return withoutTenant(stored);
}

QJsonObject shiftView(DemoState&, const QJsonObject& stored)
{
    return withoutTenant(stored);
}

// Resolves the three ids on each read, so a renamed employee, shift or office shows its new name
// in old assignments as well. An id that is empty or unknown gives a null name.
QJsonObject assignmentView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject assignment = withoutTenant(stored);
    assignment.insert(QStringLiteral("employee_name"),
                      employeeName(state, stored.value(u"employee_id").toString()));
    assignment.insert(QStringLiteral("shift_name"), nameOf(state, QStringLiteral("employee_shifts"),
                                                           stored.value(u"shift_id").toString()));
    assignment.insert(QStringLiteral("office_name"), officeName(state, stored));
    return assignment;
}

// Keeps the stored order, which subscriptionView relies on when it takes the last entry as the
// latest bill.
QList<QJsonObject> billsOf(DemoState& state, const QString& subscriptionId)
{
    QList<QJsonObject> bills;
    for (const auto& value : state.collection(QStringLiteral("subscription_bills"))) {
        const auto bill = value.toObject();
        if (bill.value(u"subscription_id").toString() == subscriptionId)
            bills.append(bill);
    }
    return bills;
}

QJsonObject subscriptionView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject subscription = withoutTenant(stored);
    const QList<QJsonObject> bills = billsOf(state, stored.value(u"id").toString());
    subscription.insert(QStringLiteral("office_name"), officeName(state, stored));
    subscription.insert(QStringLiteral("employee_name"),
                        employeeName(state, stored.value(u"employee_id").toString()));
    subscription.insert(QStringLiteral("bill_count"), int(bills.size()));
    // "Last" means last in the collection, not the latest by date, so bills have to be stored
    // oldest first. The empty case is tested before last() is called, since last() on an empty
    // list is not allowed.
    subscription.insert(QStringLiteral("last_bill_amount"), bills.isEmpty()
                                                                ? QJsonValue(QJsonValue::Null)
                                                                : bills.last().value(u"amount"));
    return subscription;
}

// Matches by vehicle alone and does not look at the company. The caller has to hold a vehicle that
// it already knows to belong to the company, as vehicleHistory does through findOwnRecord.
QList<QJsonObject> historyOf(DemoState& state, const QString& collection, const QString& vehicleId)
{
    QList<QJsonObject> entries;
    for (const auto& value : state.collection(collection)) {
        const auto entry = value.toObject();
        if (entry.value(u"vehicle_id").toString() == vehicleId)
            entries.append(withoutTenant(entry));
    }
    return entries;
}

QJsonObject vehicleView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject vehicle = withoutTenant(stored);
    // The fuel total is summed from the purchases on every read, in whole kurus, so it cannot
    // drift from the entries the history lists. A vehicle without purchases reports zero.
    qint64 fuel = 0;
    for (const auto& purchase :
         historyOf(state, QStringLiteral("vehicle_fuel"), stored.value(u"id").toString()))
        fuel += kurus::fromStored(purchase.value(u"total_amount"));
    vehicle.insert(QStringLiteral("office_name"), officeName(state, stored));
    vehicle.insert(QStringLiteral("responsible_employee_name"),
                   employeeName(state, stored.value(u"responsible_employee_id").toString()));
    vehicle.insert(QStringLiteral("total_fuel_cost"), kurus::wireText(fuel));
    // The distance left until the next oil change: due at 90000 with 87500 driven gives 2500. Once
    // the vehicle is past it the figure turns negative, so 92000 driven gives -2000. Without a
    // numeric due value there is nothing to count down to, and null is sent.
    const QJsonValue due = stored.value(u"oil_change_due_km");
    vehicle.insert(QStringLiteral("oil_change_remaining_km"),
                   due.isDouble()
                       ? QJsonValue(due.toInt() - stored.value(u"current_kilometer").toInt())
                       : QJsonValue(QJsonValue::Null));
    return vehicle;
}

QJsonObject vendorView(DemoState&, const QJsonObject& stored)
{
    return withoutTenant(stored);
}

QJsonObject assetView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject asset = withoutTenant(stored);
    asset.insert(QStringLiteral("office_name"), officeName(state, stored));
    return asset;
}

QJsonObject expenseView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject expense = withoutTenant(stored);
    // An expense without an office gets no `office_name` key at all, while the other views send
    // null for it. The test is the same one that `office_only` and the summary use to recognise an
    // expense of an office.
    if (stored.value(u"office_id").isString())
        expense.insert(QStringLiteral("office_name"), officeName(state, stored));
    return expense;
}

// Expenses: `trash` as for every list, and with `office_only=true` only those of an office.
RecordRoutes::ListFilter expenseFilter(const RecordedRequest& request)
{
    // Reuses the archive test and adds the office condition to it, so both parameters combine:
    // `trash=true&office_only=true` lists the archived expenses of offices only. The lambda owns
    // copies of both and does not refer back to the request.
    const auto archived = archiveFilter(request);
    const bool officeOnly = request.queryValue(QStringLiteral("office_only")) == u"true";
    return [archived, officeOnly](const QJsonObject& record) {
        return archived(record) && (!officeOnly || record.value(u"office_id").isString());
    };
}

// GET lists of the company's records that have no archive of their own.
void plainList(DemoState& state, const RecordedRequest& request, Responder& responder,
               const QString& collection,
               const std::function<QJsonObject(const QJsonObject&)>& view)
{
    // Without a caller the handler stops and writes nothing itself, because enterQueryTenant was
    // given the responder. The other handlers here use the same pattern, and no collection is read
    // before this check.
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    // Neither `trash` nor `archived_at` is looked at: everything the company has in the collection
    // is listed.
    QJsonArray list;
    for (const auto& record : companyRecords(state, collection, caller->tenantId))
        list.append(view(record));
    responder.json(list);
}

void employeeOptions(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray options;
    for (const auto& employee : companyRecords(state, kEmployees, caller->tenantId)) {
        // Meant for choosing an employee, so those archived and those with the status LEFT are
        // skipped. Only id and name are sent, which keeps salaries and contact data out of the
        // answer.
        if (isArchived(employee) || employee.value(u"status").toString() == u"LEFT")
            continue;
        options.append(QJsonObject{{QStringLiteral("id"), employee.value(u"id")},
                                   {QStringLiteral("full_name"), employee.value(u"full_name")}});
    }
    responder.json(options);
}

void vendorContracts(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // The lambda may hold `state` by reference because plainList calls it before returning and
    // does not store it.
    plainList(state, request, responder, QStringLiteral("vendor_contracts"),
              [&state](const QJsonObject& stored) {
                  QJsonObject contract = withoutTenant(stored);
                  contract.insert(QStringLiteral("vendor_name"),
                                  nameOf(state, QStringLiteral("vendors"),
                                         stored.value(u"vendor_id").toString()));
                  return contract;
              });
}

void bills(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    plainList(state, request, responder, QStringLiteral("subscription_bills"),
              [&state](const QJsonObject& stored) {
                  QJsonObject bill = withoutTenant(stored);
                  bill.insert(QStringLiteral("subscription_name"),
                              nameOf(state, QStringLiteral("office_subscriptions"),
                                     stored.value(u"subscription_id").toString()));
                  return bill;
              });
}

void categories(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    plainList(state, request, responder, QStringLiteral("employee_categories"), withoutTenant);
}

void vehicleHistory(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const QString id = request.params.value(QStringLiteral("id"));
    // This check has to come before the history is read, since the fuel and maintenance entries
    // are then matched by the vehicle id alone.
    const auto vehicle = findOwnRecord(state, QStringLiteral("company_vehicles"), id,
                                       caller->tenantId, responder, kNotFound);
    if (!vehicle)
        return;
    const auto array = [](const QList<QJsonObject>& entries) {
        QJsonArray list;
        for (const auto& entry : entries)
            list.append(entry);
        return list;
    };
    responder.json(QJsonObject{
        {QStringLiteral("vehicle"), vehicleView(state, *vehicle)},
        {QStringLiteral("fuel"), array(historyOf(state, QStringLiteral("vehicle_fuel"), id))},
        {QStringLiteral("maintenance"),
         array(historyOf(state, QStringLiteral("vehicle_maintenance"), id))}});
}

// The office figures of a period (the current month in Istanbul unless the query names days).
void summary(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    // Istanbul is taken as a fixed UTC+3, independent of the machine's time zone. At 22:30 UTC on
    // 31 January it is already 01:30 on 1 February there, so the default period is February.
    const QDate today = QDateTime::currentDateTimeUtc().toOffsetFromUtc(3 * 3600).date();
    const QString startText = request.queryValue(QStringLiteral("starts_at"));
    const QString endText = request.queryValue(QStringLiteral("ends_at"));
    // A missing end is derived from the start, not from the current month: `starts_at=2024-03-15`
    // alone gives 15 March to 14 April, both days included. An end given alone is combined with
    // the first day of the current month.
    const QDate first = startText.isEmpty() ? QDate(today.year(), today.month(), 1)
                                            : QDate::fromString(startText, Qt::ISODate);
    const QDate last = endText.isEmpty() ? first.addMonths(1).addDays(-1)
                                         : QDate::fromString(endText, Qt::ISODate);
    // An invalid start also makes a derived end invalid, so the start is examined first and the
    // error names the parameter that was really wrong.
    if (!first.isValid() || !last.isValid()) {
        fieldError(responder, QStringLiteral("query"),
                   first.isValid() ? QStringLiteral("ends_at") : QStringLiteral("starts_at"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return;
    }
    // Counts what is live now. The period has no influence on these figures; it only limits the
    // expenses below.
    const auto live = [&](const QString& collection) {
        int count = 0;
        for (const auto& record : companyRecords(state, collection, caller->tenantId))
            count += isArchived(record) ? 0 : 1;
        return count;
    };
    qint64 spent = 0;
    for (const auto& expense :
         companyRecords(state, QStringLiteral("company_expenses"), caller->tenantId)) {
        // The first ten characters are the day part of an ISO time. A text that is no date gives a
        // null QDate, which sorts before every valid day and so falls outside the period.
        const QDate day =
            QDate::fromString(expense.value(u"expense_date").toString().left(10), Qt::ISODate);
        if (!isArchived(expense) && expense.value(u"office_id").isString() && day >= first
            && day <= last)
            spent += kurus::fromStored(expense.value(u"total_amount"));
    }
    // `current_month_expense` keeps its name when the query asks for other days; it then holds the
    // sum of that period.
    responder.json(QJsonObject{
        {QStringLiteral("office_count"), live(kOffices)},
        {QStringLiteral("active_subscription_count"), live(QStringLiteral("office_subscriptions"))},
        {QStringLiteral("vehicle_count"), live(QStringLiteral("company_vehicles"))},
        {QStringLiteral("current_month_expense"), kurus::wireText(spent)}});
}

// The one place where sections are described to the generic routes. They differ in path,
// collection, view and, for expenses, the filter; archiving and restoring are the same for all, so
// a change to those hooks affects every section.
void registerSection(DevHttpServer& server, DemoState& state, const QString& section,
                     const QString& collection, RecordRoutes::View view,
                     RecordRoutes::MakeListFilter filter = archiveFilter)
{
    registerRecordRoutes(server, state,
                         {.path = QStringLiteral("/company-operations/") + section,
                          .collection = collection,
                          .managePermission = kManage,
                          .notFound = kNotFound,
                          .view = std::move(view),
                          .listed = true,
                          .listFilter = std::move(filter),
                          .archive = archiveRecord,
                          .restore = restoreRecord});
}

} // namespace

} // namespace company_operations_routes

// The path segment and the collection name are separate arguments because they often differ:
// "assets" reads `fixed_assets` and "expenses" reads `company_expenses`.
void registerCompanyOperationsRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace company_operations_routes;
    registerSection(server, state, QStringLiteral("employees"), kEmployees, employeeView);
    registerSection(server, state, QStringLiteral("offices"), kOffices, officeView);
    registerSection(server, state, QStringLiteral("employee-shifts"),
                    QStringLiteral("employee_shifts"), shiftView);
    registerSection(server, state, QStringLiteral("shift-assignments"),
                    QStringLiteral("shift_assignments"), assignmentView);
    registerSection(server, state, QStringLiteral("subscriptions"),
                    QStringLiteral("office_subscriptions"), subscriptionView);
    registerSection(server, state, QStringLiteral("vehicles"), QStringLiteral("company_vehicles"),
                    vehicleView);
    registerSection(server, state, QStringLiteral("vendors"), QStringLiteral("vendors"),
                    vendorView);
    registerSection(server, state, QStringLiteral("assets"), QStringLiteral("fixed_assets"),
                    assetView);
    // The only section that replaces the default filter. Its own filter calls archiveFilter
    // inside, so `trash` keeps working here.
    registerSection(server, state, QStringLiteral("expenses"), QStringLiteral("company_expenses"),
                    expenseView, expenseFilter);

    // These GET routes do not go through registerSection: their answers are joined, reduced or
    // summed. Each handler therefore resolves the company itself.
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/company-operations/employee-options"), employeeOptions);
    routes.add("GET", QStringLiteral("/company-operations/employee-categories"), categories);
    routes.add("GET", QStringLiteral("/company-operations/vendor-contracts"), vendorContracts);
    routes.add("GET", QStringLiteral("/company-operations/bills"), bills);
    routes.add("GET", QStringLiteral("/company-operations/summary"), summary);
    routes.add("GET", QStringLiteral("/company-operations/vehicles/{id}/history"), vehicleHistory);
}

} // namespace devservice
