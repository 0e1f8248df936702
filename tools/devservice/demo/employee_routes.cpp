/*
 * Serves a demo company's personnel over HTTP: employees, their categories, their costs and
 * leaves, and the end of an employment. A handler first settles the caller's tenant, through
 * enterQueryTenant or beginRecordChange, then checks the body, and changes DemoState only once its
 * checks have passed. Stored records differ from what goes over the wire, and the view functions
 * translate them on the way out. Creating an employee also adds a login to the shared users
 * collection, and recording a cost can add a company expense, which the expense routes then list.
 * registerEmployeeRoutes ties the handlers to their paths.
 */
#include "demo/employee_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QDate>
#include <QJsonArray>

namespace devservice {

namespace employee_routes {

using namespace tenant_scope;
using namespace back_office_records;

namespace {

// The employee as the service lists it: names resolved, the employer's monthly cost, and never
// a temporary password (one is shown once, by the create that made it).
QJsonObject employeeView(DemoState& state, const QJsonObject& stored)
{
    // The view builds its own object, so the names and sums added below never reach the stored
    // record.
    QJsonObject employee = withoutTenant(stored);
    employee.remove(QStringLiteral("temporary_password"));
    // The record holds ids, and the names are looked up at every read, so a renamed category shows
    // at once. This is also why applyEmployeeBody drops category_name, office_name and
    // manager_name when a form sends them back.
    employee.insert(QStringLiteral("category_name"),
                    nameOf(state, QStringLiteral("employee_categories"),
                           stored.value(u"category_id").toString()));
    employee.insert(QStringLiteral("office_name"), officeName(state, stored));
    employee.insert(QStringLiteral("manager_name"),
                    employeeName(state, stored.value(u"manager_id").toString()));
    // The wire names the manager as the form sends it back: an edit keeps the manager.
    employee.insert(QStringLiteral("manager_employee_id"), stored.value(u"manager_id").isString()
                                                               ? stored.value(u"manager_id")
                                                               : QJsonValue(QJsonValue::Null));
    // Salary and social security cost are added as kurus amounts and turned into text once, after
    // the sum. Nothing stores the result, so it follows every change of either part.
    employee.insert(QStringLiteral("monthly_employer_cost"),
                    kurus::wireText(kurus::fromStored(stored.value(u"monthly_salary"))
                                    + kurus::fromStored(stored.value(u"monthly_ssi_cost"))));
    return employee;
}

// The ordering handed to plainList for lists that need none: the records come back in the order
// they were given.
QList<QJsonObject> storedOrder(QList<QJsonObject> records)
{
    return records;
}

// Fills employee pickers with id and full name only, so no salary or contact data goes out here.
// It passes no kManage, unlike the handlers that change data.
void employeeOptions(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray options;
    for (const auto& employee : companyRecords(state, kEmployees, caller->tenantId)) {
        // companyRecords also returns archived employees, so they are left out here, as are those
        // terminateEmployee has marked LEFT. Neither should be offered for a new choice.
        if (isArchived(employee) || employee.value(u"status").toString() == u"LEFT")
            continue;
        options.append(QJsonObject{{QStringLiteral("id"), employee.value(u"id")},
                                   {QStringLiteral("full_name"), employee.value(u"full_name")}});
    }
    responder.json(options);
}

// Categories need no names resolved, so withoutTenant serves as the view and storedOrder as the
// order.
void categories(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    plainList(state, request, responder, QStringLiteral("employee_categories"), storedOrder,
              withoutTenant);
}

const QString kEmployeeEmailInvalid = QStringLiteral("Geçerli bir e-posta adresi girin.");
// Used for both kinds of clash, so the answer reads the same whether an employee or a login holds
// the address.
const QString kEmployeeEmailTaken =
    QStringLiteral("Bu e-posta adresiyle kayıtlı bir personel var.");

// What the service keeps to itself: a body may carry these (an edit sends the record back), they
// never change through it.
const QStringList kEmployeeServiceKeys{QStringLiteral("id"),
                                       QStringLiteral("tenant_id"),
                                       QStringLiteral("status"),
                                       QStringLiteral("termination_date"),
                                       QStringLiteral("user_id"),
                                       QStringLiteral("temporary_password"),
                                       QStringLiteral("must_change_password"),
                                       QStringLiteral("created_at"),
                                       QStringLiteral("archived_at"),
                                       QStringLiteral("full_name"),
                                       QStringLiteral("category_name"),
                                       QStringLiteral("office_name"),
                                       QStringLiteral("manager_name"),
                                       QStringLiteral("monthly_employer_cost")};

bool isEmployeeEmail(const QString& email)
{
    const qsizetype at = email.indexOf(u'@');
    return at > 0 && email.indexOf(u'.', at) > at + 1 && !email.endsWith(u'.')
           && !email.contains(u' ') && email.count(u'@') == 1;
}

// The e-mail of a body, lower case, after its checks: 422 when it is none, 409 when another
// employee of the company or another login has it. Empty on failure.
QString employeeEmail(DemoState& state, const QString& tenantId, const QJsonObject& body,
                      const QString& ownId, const QString& ownUserId, Responder& responder)
{
    // Lower case from here on, so the comparisons below and the stored address ignore case. A
    // missing email becomes empty text and fails the shape check, so an accepted address is never
    // empty and callers can read empty as failure.
    const QString email = trimmed(body.value(u"email")).toLower();
    if (!isEmployeeEmail(email)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("email"),
                   kEmployeeEmailInvalid);
        return {};
    }
    // Only the caller's own company is searched here. On create ownId is empty and exempts no
    // employee that has an id; on an edit it lets the employee keep their address.
    for (const auto& employee : companyRecords(state, kEmployees, tenantId)) {
        if (employee.value(u"id").toString() != ownId
            && employee.value(u"email").toString().toLower() == email) {
            responder.detail(409, kEmployeeEmailTaken);
            return {};
        }
    }
    // Logins are searched across all tenants, because the users collection is shared. An employee
    // without a user_id passes an empty ownUserId, so no login that has an id is exempt for them.
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        const auto user = value.toObject();
        if (user.value(u"id").toString() != ownUserId
            && user.value(u"email").toString().toLower() == email) {
            responder.detail(409, kEmployeeEmailTaken);
            return {};
        }
    }
    return email;
}

// Merges a body into a new or a stored record. Keys the body leaves out keep their value, so an
// edit may send only part of the record. The email must be the one employeeEmail returned, since
// nothing is checked here.
void applyEmployeeBody(const QJsonObject& body, const QString& email, QJsonObject& record)
{
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (!kEmployeeServiceKeys.contains(it.key()))
            record.insert(it.key(), it.value());
    }
    // Has to follow the loop, which has just copied the body's email as it was typed; this puts
    // the checked, lower-case form over it.
    record.insert(QStringLiteral("email"), email);
    // The stored records name the manager `manager_id`; the form sends `manager_employee_id`.
    if (body.contains(u"manager_employee_id"))
        record.insert(QStringLiteral("manager_id"), body.value(u"manager_employee_id"));
    // The full name is built from the merged record, not from the body, so an edit that sends only
    // last_name still keeps the first name. Empty parts are skipped to avoid double spaces:
    // "Ayşe", "" and "Kaya" give "Ayşe Kaya".
    QStringList names;
    for (const auto key : {u"first_name", u"middle_name", u"last_name"}) {
        const QString part = trimmed(record.value(key));
        if (!part.isEmpty())
            names.append(part);
    }
    record.insert(QStringLiteral("full_name"), names.join(u' '));
}

// A new employee with the login the service makes for them: a staff member without rights yet,
// who signs in with the temporary password and must choose a new one. The password is in this
// answer only.
void createEmployee(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // kManage asks for the right to change data; the reading handlers call the same function
    // without it.
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The last check that can refuse the request. It comes before any write, so a refused create
    // leaves neither a login nor an employee behind.
    const QString email = employeeEmail(state, caller->tenantId, *body, {}, {}, responder);
    if (email.isEmpty())
        return;
    // These keys belong to the service. applyEmployeeBody skips them, so values for them in the
    // body cannot replace what is set here.
    QJsonObject record{{QStringLiteral("id"), state.newId(QStringLiteral("emp"))},
                       {QStringLiteral("tenant_id"), caller->tenantId},
                       {QStringLiteral("status"), QStringLiteral("ACTIVE")},
                       {QStringLiteral("termination_date"), QJsonValue::Null},
                       {QStringLiteral("archived_at"), QJsonValue::Null},
                       {QStringLiteral("created_at"), nowText()}};
    applyEmployeeBody(*body, email, record);
    // A hire date that is missing or not text becomes today. terminateEmployee later compares the
    // leaving day with it.
    if (!record.value(u"hire_date").isString())
        record.insert(QStringLiteral("hire_date"), QDate::currentDate().toString(Qt::ISODate));
    // A code typed in the form is kept; only a blank one is generated.
    if (trimmed(record.value(u"employee_code")).isEmpty()) {
        // The new record is not in the collection yet, hence the + 1. With 7 employees, archived
        // ones included, the count is 8 and the code "PRS-0008"; the zeros pad to four digits, and
        // longer numbers are not cut.
        const auto count = companyRecords(state, kEmployees, caller->tenantId).size() + 1;
        record.insert(QStringLiteral("employee_code"),
                      QStringLiteral("PRS-%1").arg(count, 4, 10, QLatin1Char('0')));
    }
    // Lives in this local, in the login entry and in the answer; it is never put into the employee
    // record.
    const QString password = DemoState::randomToken().left(12);
    const QString userId = state.newId(QStringLiteral("u"));
    // A membership of the caller's tenant with no role id and an empty permission list, so the new
    // login starts without rights.
    const QJsonObject membership{{QStringLiteral("tenant_id"), caller->tenantId},
                                 {QStringLiteral("membership_type"), QStringLiteral("TENANT")},
                                 {QStringLiteral("tenant_role_id"), QJsonValue::Null},
                                 {QStringLiteral("tenant_role_name"), QStringLiteral("Personel")},
                                 {QStringLiteral("is_owner"), false},
                                 {QStringLiteral("permissions"), QJsonArray{}}};
    // The login and the employee record point to the same person: the login is stored first, and
    // its id then goes into the record. If the form gave no phone_e164, the value is undefined and
    // Qt leaves phone_number out of the object.
    state.collection(QStringLiteral("users"))
        .append(QJsonObject{{QStringLiteral("id"), userId},
                            {QStringLiteral("email"), email},
                            {QStringLiteral("password"), password},
                            {QStringLiteral("full_name"), record.value(u"full_name")},
                            {QStringLiteral("phone_number"), record.value(u"phone_e164")},
                            {QStringLiteral("is_active"), true},
                            {QStringLiteral("is_verified"), false},
                            {QStringLiteral("must_change_password"), true},
                            {QStringLiteral("tenant_id"), caller->tenantId},
                            {QStringLiteral("is_superadmin"), false},
                            {QStringLiteral("shells"), QJsonArray{QStringLiteral("TENANT")}},
                            {QStringLiteral("memberships"), QJsonArray{membership}}});
    // updateEmployee reads this link to tell the employee's own login from other people's when it
    // checks the address.
    record.insert(QStringLiteral("user_id"), userId);
    record.insert(QStringLiteral("must_change_password"), true);
    state.collection(kEmployees).append(record);
    // The password is added after employeeView, which would strip it. The stored record was
    // appended before this and does not carry it.
    QJsonObject answer = employeeView(state, record);
    answer.insert(QStringLiteral("temporary_password"), password);
    responder.json(answer, 201);
}

// Merges the body into the stored employee and answers with the full view, under the same address
// rules as a create.
void updateEmployee(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kEmployees, kNotFound);
    if (!change)
        return;
    // Both ids come from the stored record, not from the body, so a request cannot name another
    // person's id to get past the duplicate check.
    const QString email = employeeEmail(state, change->caller.tenantId, change->body,
                                        change->record.value(u"id").toString(),
                                        change->record.value(u"user_id").toString(), responder);
    if (email.isEmpty())
        return;
    // change->record is only a working value until state.replace puts it into the collection.
    applyEmployeeBody(change->body, email, change->record);
    state.replace(kEmployees, change->record);
    responder.json(employeeView(state, change->record));
}

// Adds a category whose name must be new within the company. The answer is 201 with the record,
// without its tenant.
void createCategory(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The length is measured after trimming, so spaces alone or a single letter with spaces around
    // it are refused.
    const QString name = trimmed(body->value(u"name"));
    if (name.size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"),
                   QStringLiteral("En az iki karakter girin."));
        return;
    }
    const QString collection = QStringLiteral("employee_categories");
    // Names are compared without regard to case, so "Depo" and "depo" count as one category, while
    // the name is stored as it was typed. Other companies may use the same name.
    for (const auto& category : companyRecords(state, collection, caller->tenantId)) {
        if (category.value(u"name").toString().toLower() == name.toLower()) {
            responder.detail(409, QStringLiteral("Bu kategori zaten var."));
            return;
        }
    }
    const QJsonObject category{{QStringLiteral("id"), state.newId(QStringLiteral("cat"))},
                               {QStringLiteral("tenant_id"), caller->tenantId},
                               {QStringLiteral("name"), name}};
    state.collection(collection).append(category);
    responder.json(withoutTenant(category), 201);
}

// Records a cost for an employee and, when the body asks with create_expense, a matching company
// expense. All checks come before the first append, so a refused request leaves no expense without
// its cost.
void recordEmployeeCost(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kEmployees, kNotFound);
    if (!change)
        return;
    const QJsonObject& body = change->body;
    // Empty when the value cannot be read as an amount. That case, zero and negative amounts share
    // one error.
    const std::optional<qint64> amount = kurus::fromRequest(body.value(u"amount"));
    if (!amount || *amount <= 0) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("amount"),
                   QStringLiteral("Tutar sıfırdan büyük olmalıdır."));
        return;
    }
    // The text is kept and stored as sent, once it has parsed as an ISO date; employeeCostView
    // parses it again to find the month.
    const QString day = body.value(u"occurred_on").toString();
    if (!QDate::fromString(day, Qt::ISODate).isValid()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("occurred_on"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return;
    }
    const QString tenantId = change->caller.tenantId;
    const QString employeeId = change->record.value(u"id").toString();
    const QJsonValue description = body.value(u"description").isString()
                                       ? body.value(u"description")
                                       : QJsonValue(QJsonValue::Null);
    // Stays null unless an expense is made, so a cost with a null expense_id has no counterpart in
    // the company expenses.
    QJsonValue expenseId(QJsonValue::Null);
    if (body.value(u"create_expense").toBool()) {
        const QString id = state.newId(QStringLiteral("ce"));
        expenseId = id;
        // The source type EMPLOYEE_COST makes isManualExpense in the expense routes return false,
        // so this entry cannot be edited there and keeps matching its cost. A body without a
        // payment_status counts as PAID.
        state.collection(QStringLiteral("company_expenses"))
            .append(QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("tenant_id"), tenantId},
                {QStringLiteral("title"), QString(change->record.value(u"full_name").toString()
                                                  + QStringLiteral(" · personel maliyeti"))},
                {QStringLiteral("category"), QStringLiteral("PERSONNEL")},
                {QStringLiteral("expense_date"), day},
                {QStringLiteral("total_amount"), kurus::wireText(*amount)},
                {QStringLiteral("payment_status"),
                 body.value(u"payment_status").toString(QStringLiteral("PAID"))},
                {QStringLiteral("paid_on"), day},
                {QStringLiteral("office_name"), QJsonValue::Null},
                {QStringLiteral("counterparty"), change->record.value(u"full_name")},
                {QStringLiteral("source_type"), QStringLiteral("EMPLOYEE_COST")},
                {QStringLiteral("office_id"), QJsonValue::Null},
                {QStringLiteral("archived_at"), QJsonValue::Null}});
    }
    // A body without period_month or period_year gives undefined values, and Qt leaves such keys
    // out of the object. employeeCostView relies on that: it tests with contains() and fills the
    // period from the paid day.
    const QJsonObject cost{{QStringLiteral("id"), state.newId(QStringLiteral("cost"))},
                           {QStringLiteral("tenant_id"), tenantId},
                           {QStringLiteral("employee_id"), employeeId},
                           {QStringLiteral("cost_type"), body.value(u"cost_type")},
                           {QStringLiteral("amount"), kurus::wireText(*amount)},
                           {QStringLiteral("cost_date"), day},
                           {QStringLiteral("description"), description},
                           {QStringLiteral("period_month"), body.value(u"period_month")},
                           {QStringLiteral("period_year"), body.value(u"period_year")},
                           {QStringLiteral("expense_id"), expenseId},
                           {QStringLiteral("created_at"), nowText()}};
    state.collection(QStringLiteral("employee_costs")).append(cost);
    responder.json(withoutTenant(cost), 201);
}

// Stores a leave under the collection's own key names; employeeLeaveView gives them their wire
// names when leaves are listed.
void recordEmployeeLeave(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kEmployees, kNotFound);
    if (!change)
        return;
    const QJsonObject& body = change->body;
    const QDate starts = QDate::fromString(body.value(u"starts_on").toString(), Qt::ISODate);
    const QDate ends = QDate::fromString(body.value(u"ends_on").toString(), Qt::ISODate);
    // A leave of one day, with both dates equal, is allowed. A date that cannot be read on either
    // side is reported on ends_on as well.
    if (!starts.isValid() || !ends.isValid() || ends < starts) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("ends_on"),
                   QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));
        return;
    }
    // Both end days count, and so do weekends: from the 4th to the 8th daysTo gives 4, and + 1
    // makes 5 days. A leave is APPROVED unless the body says approved is false, as toBool(true)
    // covers a missing value.
    const QJsonObject leave{{QStringLiteral("id"), state.newId(QStringLiteral("lv"))},
                            {QStringLiteral("tenant_id"), change->caller.tenantId},
                            {QStringLiteral("employee_id"), change->record.value(u"id")},
                            {QStringLiteral("leave_type"), body.value(u"leave_type")},
                            {QStringLiteral("starts_on"), starts.toString(Qt::ISODate)},
                            {QStringLiteral("ends_on"), ends.toString(Qt::ISODate)},
                            {QStringLiteral("day_count"), starts.daysTo(ends) + 1},
                            {QStringLiteral("status"), body.value(u"approved").toBool(true)
                                                           ? QStringLiteral("APPROVED")
                                                           : QStringLiteral("PENDING")},
                            {QStringLiteral("note"), body.value(u"notes").isString()
                                                         ? body.value(u"notes")
                                                         : QJsonValue(QJsonValue::Null)},
                            {QStringLiteral("created_at"), nowText()}};
    state.collection(QStringLiteral("employee_leaves")).append(leave);
    responder.json(withoutTenant(leave), 201);
}

// Marks an employee as LEFT while keeping the record. Edits cannot set or undo this, because
// status and termination_date are among the keys applyEmployeeBody skips.
void terminateEmployee(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kEmployees, kNotFound);
    if (!change)
        return;
    const QDate day =
        QDate::fromString(change->body.value(u"termination_date").toString(), Qt::ISODate);
    const QDate hired =
        QDate::fromString(change->record.value(u"hire_date").toString(), Qt::ISODate);
    // Leaving on the hire day itself is allowed. When the stored hire date cannot be read, the
    // comparison is skipped and only the leaving day has to be valid.
    if (!day.isValid() || (hired.isValid() && day < hired)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("termination_date"),
                   QStringLiteral("Çıkış tarihi işe giriş tarihinden önce olamaz."));
        return;
    }
    if (trimmed(change->body.value(u"reason")).size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("reason"),
                   QStringLiteral("İşten çıkış gerekçesi zorunludur."));
        return;
    }
    // From here on employeeOptions leaves the employee out, while their costs and leaves stay
    // readable.
    change->record.insert(QStringLiteral("status"), QStringLiteral("LEFT"));
    change->record.insert(QStringLiteral("termination_date"), day.toString(Qt::ISODate));
    change->record.insert(QStringLiteral("termination_reason"),
                          trimmed(change->body.value(u"reason")));
    state.replace(kEmployees, change->record);
    responder.json(employeeView(state, change->record));
}

// An employee's costs as the file lists them: the day paid, the period it belongs to (the
// paid day's month when the entry named none) and when it was recorded, if known.
QJsonObject employeeCostView(const QJsonObject& stored)
{
    QJsonObject cost = withoutTenant(stored);
    const QString day = stored.value(u"cost_date").toString();
    const QDate paid = QDate::fromString(day, Qt::ISODate);
    cost.remove(QStringLiteral("cost_date"));
    cost.insert(QStringLiteral("occurred_on"), day);
    // Filled only when the key is absent, so a period given at entry wins over the paid day. A
    // cost paid on 5 April without a period shows month 4; with period_month 3 it stays 3. Without
    // a readable day nothing is added.
    if (!stored.contains(u"period_month") && paid.isValid())
        cost.insert(QStringLiteral("period_month"), paid.month());
    if (!stored.contains(u"period_year") && paid.isValid())
        cost.insert(QStringLiteral("period_year"), paid.year());
    return cost;
}

// Turns stored leave keys into wire keys: day_count to total_days, note to notes, and status to a
// boolean. Any status other than APPROVED reads as not approved.
QJsonObject employeeLeaveView(const QJsonObject& stored)
{
    QJsonObject leave = withoutTenant(stored);
    leave.remove(QStringLiteral("day_count"));
    leave.remove(QStringLiteral("status"));
    leave.remove(QStringLiteral("note"));
    leave.insert(QStringLiteral("total_days"), stored.value(u"day_count"));
    leave.insert(QStringLiteral("approved"), stored.value(u"status").toString() == u"APPROVED");
    leave.insert(QStringLiteral("notes"), stored.value(u"note"));
    return leave;
}

// The entries of one employee of the caller's company, in the order they were recorded.
void employeeEntries(DemoState& state, const RecordedRequest& request, Responder& responder,
                     const QString& collection, QJsonObject (*view)(const QJsonObject&))
{
    // Shared by the cost and leave lists, which differ only in collection and view function.
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const QString id = request.params.value(QStringLiteral("id"));
    // Looking up the employee first makes an unknown id, or one of another company, answer as not
    // found instead of with an empty list.
    if (!findOwnRecord(state, kEmployees, id, caller->tenantId, responder, kNotFound))
        return;
    QJsonArray list;
    for (const auto& entry : companyRecords(state, collection, caller->tenantId)) {
        if (entry.value(u"employee_id").toString() == id)
            list.append(view(entry));
    }
    responder.json(list);
}

// Anyone who may enter the tenant can read these; recording a cost asks for kManage.
void employeeCosts(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    employeeEntries(state, request, responder, QStringLiteral("employee_costs"), employeeCostView);
}

void employeeLeaves(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    employeeEntries(state, request, responder, QStringLiteral("employee_leaves"),
                    employeeLeaveView);
}

} // namespace

} // namespace employee_routes

void registerEmployeeRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace employee_routes;
    // Lets the shared section code serve the employee list with employeeView, so a listed employee
    // looks the same as one answered by a create or an edit.
    registerSection(server, state, QStringLiteral("employees"), kEmployees, employeeView);

    // The name in braces is the key under which handlers find the value in request.params, as
    // employeeEntries does with "id".
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/company-operations/employee-options"), employeeOptions);
    routes.add("GET", QStringLiteral("/company-operations/employee-categories"), categories);
    routes.add("POST", QStringLiteral("/company-operations/employee-categories"), createCategory);
    routes.add("POST", QStringLiteral("/company-operations/employees"), createEmployee);
    routes.add("PUT", QStringLiteral("/company-operations/employees/{id}"), updateEmployee);
    routes.add("GET", QStringLiteral("/company-operations/employees/{id}/costs"), employeeCosts);
    routes.add("GET", QStringLiteral("/company-operations/employees/{id}/leaves"), employeeLeaves);
    routes.add("POST", QStringLiteral("/company-operations/employees/{id}/costs"),
               recordEmployeeCost);
    routes.add("POST", QStringLiteral("/company-operations/employees/{id}/leaves"),
               recordEmployeeLeave);
    routes.add("POST", QStringLiteral("/company-operations/employees/{id}/terminate"),
               terminateEmployee);
}

} // namespace devservice
