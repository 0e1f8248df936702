/*
 * Serves a company's expenses over HTTP: the filtered list, manual entry, edits and payment.
 * Create and edit share applyExpense, which checks the whole body before it changes the record,
 * and the handlers store the record only when it succeeds. Expenses also arrive from the employee
 * cost route, which writes to the same collection with another source type; those can be listed
 * and paid but not edited. Payment fields are kept in step with the status: an unpaid expense
 * written here has no payment day or method.
 */
#include "demo/expense_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_fields.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace devservice {

namespace expense_routes {

using namespace tenant_scope;
using namespace back_office_records;
using namespace back_office_fields;

namespace {

// recordEmployeeCost appends to this same collection, so its key names and the ones used here must
// stay alike.
const QString kExpenses = QStringLiteral("company_expenses");

// For an expense with an office the name is looked up again at each read, so a renamed office
// shows correctly. Without one, the stored office_name is left as it is.
QJsonObject expenseView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject expense = withoutTenant(stored);
    if (stored.value(u"office_id").isString())
        expense.insert(QStringLiteral("office_name"), officeName(state, stored));
    return expense;
}

// Expenses: `trash` as for every list, and with `office_only=true` only those of an office.
RecordRoutes::ListFilter expenseFilter(const RecordedRequest& request)
{
    // Both settings are read from the request once and captured by value, so the returned filter
    // does not depend on the request still existing. Only the exact text "true" turns office_only
    // on.
    const auto archived = archiveFilter(request);
    const bool officeOnly = request.queryValue(QStringLiteral("office_only")) == u"true";
    return [archived, officeOnly](const QJsonObject& record) {
        return archived(record) && (!officeOnly || record.value(u"office_id").isString());
    };
}

// A record without a source type counts as manual. EMPLOYEE_COST, set by the employee cost route,
// does not, and updateExpense then refuses the edit; payExpense does not ask.
bool isManualExpense(const QJsonObject& expense)
{
    const QJsonValue source = expense.value(u"source_type");
    return !source.isString() || source.toString() == u"MANUAL";
}

// The expense's own keys of a body, checked; server-set keys are never taken from it.
bool applyExpense(DemoState& state, const QString& tenantId, const QJsonObject& body,
                  QJsonObject& expense, Responder& responder)
{
    // The codes a body may use, compared exactly, case included. PERSONNEL is also what the
    // employee cost route stores.
    static const QStringList categories{
        u"OFFICE_RENT"_s,        u"UTILITIES"_s, u"INTERNET_PHONE"_s, u"SOFTWARE"_s,
        u"ACCOUNTING_LEGAL"_s,   u"TAX_FEE"_s,   u"STATIONERY"_s,     u"FIXED_ASSET"_s,
        u"MAINTENANCE_REPAIR"_s, u"MARKETING"_s, u"FOOD_BEVERAGE"_s,  u"OTHER"_s,
        u"VEHICLE_FUEL"_s,       u"PERSONNEL"_s};
    const QString category = body.value(u"category").toString();
    if (!categories.contains(category)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("category"),
                   QStringLiteral("Geçersiz gider kategorisi."));
        return false;
    }
    // OTHER says nothing by itself, so it needs a text of at least two characters; for the other
    // categories custom_category is stored as null.
    if (category == u"OTHER" && trimmed(body.value(u"custom_category")).size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("custom_category"),
                   kRecordRequired);
        return false;
    }
    if (trimmed(body.value(u"title")).size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("title"), kRecordRequired);
        return false;
    }
    const QDate day = recordDay(body.value(u"expense_date"));
    if (!day.isValid()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("expense_date"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return false;
    }
    // An explicit null means no office and skips the lookup. A missing key is undefined, which
    // isNull() does not match, so it goes through knownOffice.
    const QJsonValue officeId = body.value(u"office_id");
    if (!officeId.isNull() && !knownOffice(state, tenantId, officeId, responder))
        return false;
    // Holds net, tax and total, in that order, as at(0) to at(2) are used below. checkPayment runs
    // only when the amounts were read, so a request gets one error, not two.
    const auto amounts = recordAmounts(body, responder);
    if (!amounts || !checkPayment(body, responder))
        return false;
    // All checks are done, and the record is changed only from here on. Any status but PAID is
    // stored as PENDING, with payment day and method null even if the body carries them.
    const bool paid = body.value(u"payment_status").toString() == u"PAID";
    expense.insert(QStringLiteral("category"), category);
    expense.insert(QStringLiteral("custom_category"),
                   category == u"OTHER" ? QJsonValue(trimmed(body.value(u"custom_category")))
                                        : recordNull());
    expense.insert(QStringLiteral("title"), trimmed(body.value(u"title")));
    expense.insert(QStringLiteral("counterparty"), trimmedOrNull(body.value(u"counterparty")));
    expense.insert(QStringLiteral("expense_date"), day.toString(Qt::ISODate));
    expense.insert(QStringLiteral("office_id"), officeId.isString() ? officeId : recordNull());
    expense.insert(QStringLiteral("office_name"), nameOf(state, kOffices, officeId.toString()));
    expense.insert(QStringLiteral("net_amount"), kurus::wireText(amounts->at(0)));
    expense.insert(QStringLiteral("tax_amount"), kurus::wireText(amounts->at(1)));
    expense.insert(QStringLiteral("total_amount"), kurus::wireText(amounts->at(2)));
    expense.insert(QStringLiteral("payment_status"), paid ? u"PAID"_s : u"PENDING"_s);
    expense.insert(QStringLiteral("paid_on"), paid ? body.value(u"paid_on") : recordNull());
    expense.insert(QStringLiteral("payment_method"),
                   paid ? body.value(u"payment_method") : recordNull());
    for (const auto* key : {"invoice_number", "ettn", "notes"})
        expense.insert(QLatin1String(key), trimmedOrNull(body.value(QLatin1String(key))));
    return true;
}

// The service's own keys are set first and applyExpense does not touch them. The record joins the
// collection only after the checks, so a refused body stores nothing.
void createExpense(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonObject expense{{QStringLiteral("id"), state.newId(QStringLiteral("ce"))},
                        {QStringLiteral("tenant_id"), caller->tenantId},
                        {QStringLiteral("source_type"), QStringLiteral("MANUAL")},
                        {QStringLiteral("archived_at"), recordNull()},
                        {QStringLiteral("created_at"), nowText()}};
    if (!applyExpense(state, caller->tenantId, *body, expense, responder))
        return;
    state.collection(kExpenses).append(expense);
    responder.json(withoutTenant(expense), 201);
}

void updateExpense(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kExpenses, kNotFound);
    if (!change)
        return;
    // Checked before the body: a generated expense must keep matching the record it came from.
    if (!isManualExpense(change->record)) {
        responder.detail(409, QStringLiteral("Otomatik oluşan gider düzenlenemez."));
        return;
    }
    if (!applyExpense(state, change->caller.tenantId, change->body, change->record, responder))
        return;
    state.replace(kExpenses, change->record);
    responder.json(withoutTenant(change->record));
}

// Settles an open expense. Only the payment day and method are taken from the body; other keys in
// it have no effect.
void payExpense(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kExpenses, kNotFound);
    if (!change)
        return;
    // A second payment would overwrite the first one's day and method, so it is answered with 409.
    if (change->record.value(u"payment_status").toString() == u"PAID") {
        responder.detail(409, QStringLiteral("Gider zaten ödenmiş."));
        return;
    }
    // The status is forced to PAID on a copy of the body, so checkPayment judges it as a payment
    // even when the request names no status or another one.
    QJsonObject paid = change->body;
    paid.insert(QStringLiteral("payment_status"), QStringLiteral("PAID"));
    if (!checkPayment(paid, responder))
        return;
    change->record.insert(QStringLiteral("payment_status"), QStringLiteral("PAID"));
    change->record.insert(QStringLiteral("paid_on"), paid.value(u"paid_on"));
    change->record.insert(QStringLiteral("payment_method"), paid.value(u"payment_method"));
    state.replace(kExpenses, change->record);
    responder.json(withoutTenant(change->record));
}

} // namespace

} // namespace expense_routes

void registerExpenseRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace expense_routes;
    registerSection(server, state, QStringLiteral("expenses"), kExpenses, expenseView,
                    expenseFilter, restoreRecord, [](const QJsonObject& a, const QJsonObject& b) {
                        // ISO dates order correctly as plain text, since year, month and day have
                        // fixed widths: "2024-03-09" comes before "2024-03-10". No parsing is
                        // needed.
                        return a.value(u"expense_date").toString()
                               < b.value(u"expense_date").toString();
                    });

    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/company-operations/expenses"), createExpense);
    routes.add("PUT", QStringLiteral("/company-operations/expenses/{id}"), updateExpense);
    routes.add("POST", QStringLiteral("/company-operations/expenses/{id}/payment"), payExpense);
}

} // namespace devservice
