/*
 * Answers two read-only summaries for the caller's company, computed afresh from the DemoState
 * collections on each request. The cash-book summary walks the cash accounts once, building the
 * totals and the account rows together. The operations summary makes four separate passes through
 * countOf, which handles the company filter so that each condition only has to judge the record.
 * Both handlers resolve the caller first and stop there if that fails.
 */
#include "demo/operations_summary_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "demo/service_request_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>

namespace devservice {

namespace operations_summary_routes {

using namespace tenant_scope;

namespace {

const QString kSummaryRequests = QStringLiteral("service_requests");

// Needs the cashbook.read permission. Sums are kept as integers and become text only in the
// answer, so adding many balances brings no rounding error.
void cashbookSummary(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller =
        enterQueryTenant(state, request, responder, QStringLiteral("cashbook.read"));
    if (!caller)
        return;
    qint64 total = 0;
    qint64 income = 0;
    qint64 expense = 0;
    QJsonArray accounts;
    for (const auto& value : state.collection(QStringLiteral("cash_accounts"))) {
        const auto account = value.toObject();
        if (account.value(u"tenant_id").toString() != caller->tenantId)
            continue;
        // Inactive accounts stay out of the totals but still get a row: an active account with 100
        // and an inactive one with 50 give a total of 100 and two rows. An account without the
        // flag counts as active.
        if (account.value(u"is_active").toBool(true)) {
            total += kurus::fromStored(account.value(u"balance"));
            income += kurus::fromStored(account.value(u"income_this_month"));
            expense += kurus::fromStored(account.value(u"expense_this_month"));
        }
        // An account whose property cannot be found is still listed, with a null property name.
        const auto property =
            state.findById(QStringLiteral("properties"), account.value(u"property_id").toString());
        accounts.append(
            QJsonObject{{QStringLiteral("id"), account.value(u"id")},
                        {QStringLiteral("property_id"), account.value(u"property_id")},
                        {QStringLiteral("property_name"),
                         property ? property->value(u"name") : QJsonValue(QJsonValue::Null)},
                        {QStringLiteral("name"), account.value(u"name")},
                        {QStringLiteral("account_type"), account.value(u"account_type")},
                        {QStringLiteral("opening_balance"), account.value(u"opening_balance")},
                        {QStringLiteral("balance"), account.value(u"balance")},
                        {QStringLiteral("is_active"), account.value(u"is_active")}});
    }
    responder.json(QJsonObject{{QStringLiteral("total_balance"), kurus::wireText(total)},
                               {QStringLiteral("income_this_month"), kurus::wireText(income)},
                               {QStringLiteral("expense_this_month"), kurus::wireText(expense)},
                               {QStringLiteral("accounts"), accounts}});
}

// Counts the company's records that pass the condition. The tenant test comes first, so accept is
// not run on another company's record. The const reference matters as well: it picks the const
// iterators, which spares the shared array a deep copy.
int countOf(DemoState& state, const QString& collection, const QString& tenantId,
            const std::function<bool(const QJsonObject&)>& accept)
{
    const auto& records = state.collection(collection);
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const QJsonValue& v) {
        const auto record = v.toObject();
        return record.value(u"tenant_id").toString() == tenantId && accept(record);
    }));
}

// Unlike the cash-book summary, this one names no particular permission when it resolves the
// caller.
void operationsSummary(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const QString& tenant = caller->tenantId;
    const int open = countOf(state, kSummaryRequests, tenant, isOpenServiceRequest);
    // Urgent requests are a subset of the open ones: with five open requests, two of them urgent,
    // the answer holds 5 and 2, not 3 and 2. A closed urgent request is in neither count.
    const int urgent = countOf(state, kSummaryRequests, tenant, [](const QJsonObject& r) {
        return isOpenServiceRequest(r) && r.value(u"priority").toString() == u"URGENT";
    });
    const int announcements =
        countOf(state, QStringLiteral("announcements"), tenant, [](const QJsonObject& a) {
            return !a.value(u"is_archived").toBool() && notPassed(a.value(u"expires_at"));
        });
    // Here a record without is_active is not counted, the opposite of the default used for cash
    // accounts above.
    const int accounts =
        countOf(state, QStringLiteral("bank_accounts"), tenant,
                [](const QJsonObject& a) { return a.value(u"is_active").toBool(); });
    responder.json(QJsonObject{{QStringLiteral("open_request_count"), open},
                               {QStringLiteral("urgent_request_count"), urgent},
                               {QStringLiteral("active_announcement_count"), announcements},
                               {QStringLiteral("bank_account_count"), accounts}});
}

} // namespace
} // namespace operations_summary_routes

void registerOperationsSummaryRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace operations_summary_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/operations/cashbook/summary"), cashbookSummary);
    routes.add("GET", QStringLiteral("/operations/summary"), operationsSummary);
}

} // namespace devservice
