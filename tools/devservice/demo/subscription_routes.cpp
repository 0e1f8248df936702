/*
 * Keeps the company's subscriptions, such as electricity, internet or software, and the bills that
 * arrive for them. A subscription is created first; a bill is then posted below its id and checked
 * for period, amounts and payment before it is stored. A bill that is already paid also books a
 * company expense that points back to it. The subscription view works out its bill count and last
 * amount from the stored bills, so these figures are not kept in the subscription itself.
 */
#include "demo/subscription_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_fields.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QDate>

using namespace Qt::StringLiterals;

namespace devservice {

namespace subscription_routes {

using namespace tenant_scope;
using namespace back_office_records;
using namespace back_office_fields;

namespace {

const QString kSubscriptions = QStringLiteral("office_subscriptions");
const QString kBills = QStringLiteral("subscription_bills");
const QString kExpenses = QStringLiteral("company_expenses");

// Bills by their period, oldest first.
QList<QJsonObject> byPeriod(QList<QJsonObject> bills)
{
    // Year and month become one number that sorts by time: December 2024 is 202412 and January
    // 2025 is 202501.
    const auto period = [](const QJsonObject& bill) {
        return bill.value(u"period_year").toInteger() * 100
               + bill.value(u"period_month").toInteger();
    };
    // The stable sort leaves bills of the same period in the order they came in. The list is a
    // copy, so the stored order does not change.
    std::stable_sort(
        bills.begin(), bills.end(),
        [&period](const QJsonObject& a, const QJsonObject& b) { return period(a) < period(b); });
    return bills;
}

// Gives the bills in stored order, not by period; the caller relies on this for the last one.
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
    // The last bill is the one stored last, whichever period it covers. Without bills the amount
    // is null, which also avoids calling last() on an empty list.
    subscription.insert(QStringLiteral("last_bill_amount"),
                        bills.isEmpty() ? QJsonValue(QJsonValue::Null)
                                        : bills.last().value(u"total_amount"));
    return subscription;
}

void bills(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // byPeriod sets the order of the list and the function below shapes each bill, adding the name
    // of its subscription, which the stored bill holds only as an id.
    plainList(state, request, responder, QStringLiteral("subscription_bills"), byPeriod,
              [&state](const QJsonObject& stored) {
                  QJsonObject bill = withoutTenant(stored);
                  bill.insert(QStringLiteral("subscription_name"),
                              nameOf(state, QStringLiteral("office_subscriptions"),
                                     stored.value(u"subscription_id").toString()));
                  return bill;
              });
}

// Checks type, name, provider and office in that order, answers for the first that fails, and
// stores the subscription only after all have passed.
void createSubscription(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString type = body->value(u"subscription_type").toString();
    static const QStringList types{u"ELECTRICITY"_s, u"WATER"_s,    u"NATURAL_GAS"_s, u"INTERNET"_s,
                                   u"PHONE"_s,       u"SOFTWARE"_s, u"OTHER"_s};
    if (!types.contains(type)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("subscription_type"),
                   QStringLiteral("Geçersiz abonelik türü."));
        return;
    }
    if (trimmed(body->value(u"name")).size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"), kRecordRequired);
        return;
    }
    if (isBlank(body->value(u"provider_name"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("provider_name"),
                   QStringLiteral("Hizmet sağlayıcı seçin."));
        return;
    }
    // A phone or software subscription may belong to the company as a whole; the other types are
    // tied to an office.
    const bool needsOffice = type != u"PHONE" && type != u"SOFTWARE";
    const QJsonValue officeId = body->value(u"office_id");
    // An office that is given is checked even where none is needed. The check is skipped only for
    // PHONE or SOFTWARE with an explicit null.
    if ((needsOffice || !officeId.isNull())
        && !knownOffice(state, caller->tenantId, officeId, responder))
        return;
    // Blank identifiers are dropped and the rest trimmed, under whatever keys the caller chose. A
    // value that is not an object leaves the set empty.
    QJsonObject identifiers;
    const QJsonObject given = body->value(u"identifiers").toObject();
    for (auto it = given.begin(); it != given.end(); ++it) {
        if (!isBlank(it.value()))
            identifiers.insert(it.key(), trimmed(it.value()));
    }
    // The scope follows from the office and is not read from the body: with an office it is
    // OFFICE, otherwise COMPANY. Likewise employee_id starts as null and automatic_payment as
    // false, whatever the body says.
    const QJsonObject subscription{
        {QStringLiteral("id"), state.newId(QStringLiteral("sub"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("name"), trimmed(body->value(u"name"))},
        {QStringLiteral("subscription_type"), type},
        {QStringLiteral("scope"), officeId.isString() ? u"OFFICE"_s : u"COMPANY"_s},
        {QStringLiteral("provider_name"), trimmed(body->value(u"provider_name"))},
        {QStringLiteral("office_id"), officeId.isString() ? officeId : recordNull()},
        {QStringLiteral("employee_id"), recordNull()},
        {QStringLiteral("identifiers"), identifiers},
        {QStringLiteral("starts_on"), body->value(u"starts_on")},
        {QStringLiteral("automatic_payment"), false},
        {QStringLiteral("archived_at"), recordNull()},
        {QStringLiteral("created_at"), nowText()}};
    state.collection(kSubscriptions).append(subscription);
    // Adds the same fields as subscriptionView, but with fixed values where a new subscription can
    // have no others: no bills, no last amount and no employee.
    QJsonObject answer = withoutTenant(subscription);
    answer.insert(QStringLiteral("bill_count"), 0);
    answer.insert(QStringLiteral("last_bill_amount"), recordNull());
    answer.insert(QStringLiteral("office_name"), nameOf(state, kOffices, officeId.toString()));
    answer.insert(QStringLiteral("employee_name"), recordNull());
    responder.json(answer, 201);
}

// The expense category a subscription's bills are booked under.
QString billCategory(const QString& subscriptionType)
{
    // Electricity, water and gas share one category, internet and phone another. A type not named
    // here falls through to OTHER, so a new type needs a branch only if it should be booked
    // elsewhere.
    if (subscriptionType == u"ELECTRICITY" || subscriptionType == u"WATER"
        || subscriptionType == u"NATURAL_GAS")
        return QStringLiteral("UTILITIES");
    if (subscriptionType == u"INTERNET" || subscriptionType == u"PHONE")
        return QStringLiteral("INTERNET_PHONE");
    if (subscriptionType == u"SOFTWARE")
        return QStringLiteral("SOFTWARE");
    return QStringLiteral("OTHER");
}

// Stores a bill for the subscription named in the path and, if the bill is already paid, the
// matching expense. All checks come before the first append, so a refused request leaves neither
// record behind.
void createBill(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    // The lookup is bound to the caller's tenant, so the id in the path cannot reach another
    // company's subscription.
    const auto subscription =
        findOwnRecord(state, kSubscriptions, request.params.value(QStringLiteral("id")),
                      caller->tenantId, responder, kNotFound);
    if (!subscription)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // A missing or non-numeric value reads as 0, which the range check below refuses for both year
    // and month. A year before 2000 is also reported on period_month.
    const int year = body->value(u"period_year").toInt();
    const int month = body->value(u"period_month").toInt();
    if (month < 1 || month > 12 || year < 2000) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("period_month"),
                   QStringLiteral("Geçerli bir dönem seçin."));
        return;
    }
    const auto amounts = recordAmounts(*body, responder);
    // The payment is looked at only if the amounts are valid. From here on the three amounts are
    // net, tax and total, in that order.
    if (!amounts || !checkPayment(*body, responder))
        return;
    // Any status other than PAID is stored as PENDING, and then the payment date and method are
    // stored as null even if the body has them.
    const bool paid = body->value(u"payment_status").toString() == u"PAID";
    // Taken before the bill is stored because the expense and the answer need the same id.
    const QString billId = state.newId(QStringLiteral("bill"));
    // Stored with the keys the bills list serves.
    state.collection(kBills).append(QJsonObject{
        {QStringLiteral("id"), billId},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("subscription_id"), subscription->value(u"id")},
        {QStringLiteral("period_year"), year},
        {QStringLiteral("period_month"), month},
        {QStringLiteral("invoice_date"), body->value(u"invoice_date")},
        {QStringLiteral("due_date"), body->value(u"due_date")},
        {QStringLiteral("net_amount"), kurus::wireText(amounts->at(0))},
        {QStringLiteral("tax_amount"), kurus::wireText(amounts->at(1))},
        {QStringLiteral("total_amount"), kurus::wireText(amounts->at(2))},
        {QStringLiteral("consumption_amount"), body->value(u"consumption_amount")},
        {QStringLiteral("consumption_unit"), trimmedOrNull(body->value(u"consumption_unit"))},
        {QStringLiteral("payment_status"), paid ? u"PAID"_s : u"PENDING"_s},
        {QStringLiteral("paid_on"), paid ? body->value(u"paid_on") : recordNull()},
        {QStringLiteral("payment_method"), paid ? body->value(u"payment_method") : recordNull()},
        {QStringLiteral("invoice_number"), trimmedOrNull(body->value(u"invoice_number"))}});
    // A pending bill books no expense.
    if (paid) {
        // The month was checked to be 1 to 12, so month - 1 is a valid index: 3 gives index 2,
        // "Mart", and a subscription named "Internet" gets the title "Internet · Mart 2025".
        static const QStringList months{u"Ocak"_s,  u"Şubat"_s,   u"Mart"_s,   u"Nisan"_s,
                                        u"Mayıs"_s, u"Haziran"_s, u"Temmuz"_s, u"Ağustos"_s,
                                        u"Eylül"_s, u"Ekim"_s,    u"Kasım"_s,  u"Aralık"_s};
        // A subscription of the whole company has no office, and its expense then has none either.
        const QJsonValue officeId = subscription->value(u"office_id");
        // The expense repeats the amounts of the bill and is dated by the invoice, with the
        // payment date kept apart in paid_on. source_type and source_id lead back to the bill, and
        // the provider becomes the counterparty.
        state.collection(kExpenses).append(QJsonObject{
            {QStringLiteral("id"), state.newId(QStringLiteral("ce"))},
            {QStringLiteral("tenant_id"), caller->tenantId},
            {QStringLiteral("title"),
             QString(subscription->value(u"name").toString() + u" · " + months.at(month - 1) + u' '
                     + QString::number(year))},
            {QStringLiteral("category"),
             billCategory(subscription->value(u"subscription_type").toString())},
            {QStringLiteral("expense_date"), body->value(u"invoice_date")},
            {QStringLiteral("net_amount"), kurus::wireText(amounts->at(0))},
            {QStringLiteral("tax_amount"), kurus::wireText(amounts->at(1))},
            {QStringLiteral("total_amount"), kurus::wireText(amounts->at(2))},
            {QStringLiteral("payment_status"), QStringLiteral("PAID")},
            {QStringLiteral("paid_on"), body->value(u"paid_on")},
            {QStringLiteral("payment_method"), body->value(u"payment_method")},
            {QStringLiteral("counterparty"), subscription->value(u"provider_name")},
            {QStringLiteral("office_id"), officeId.isString() ? officeId : recordNull()},
            {QStringLiteral("source_type"), QStringLiteral("SUBSCRIPTION_BILL")},
            {QStringLiteral("source_id"), billId},
            {QStringLiteral("archived_at"), recordNull()}});
    }
    // Only the new id is returned; the bill itself is served by the bills list.
    responder.json(QJsonObject{{QStringLiteral("id"), billId}}, 201);
}

} // namespace

} // namespace subscription_routes

void registerSubscriptionRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace subscription_routes;
    // No restore hook is passed, unlike an assignment of shifts, so no extra rule from here
    // applies to restoring a subscription.
    registerSection(server, state, QStringLiteral("subscriptions"), kSubscriptions,
                    subscriptionView);

    ApiRoutes routes(server, state);
    // This list covers the bills of all the company's subscriptions, whereas a new bill is posted
    // below the one it belongs to.
    routes.add("GET", QStringLiteral("/company-operations/bills"), bills);
    routes.add("POST", QStringLiteral("/company-operations/subscriptions"), createSubscription);
    routes.add("POST", QStringLiteral("/company-operations/subscriptions/{id}/bills"), createBill);
}

} // namespace devservice
