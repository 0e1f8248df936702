#include "demo/support_tools_routes.h"

#include "demo/demo_state.h"
#include "demo/dues_ledger.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/idempotent_create.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "demo/notification_routes.h"
#include "demo/property_routes.h"
#include "server/dev_http_server.h"

#include <QSet>

namespace devservice {

namespace support_tools_routes {

using namespace tenant_scope;

namespace {

const QString kReminders = QStringLiteral("debt_reminders");
const QString kManage = QStringLiteral("dues.manage");

// Whom a reminder reaches: the units owing at least the minimum (only what is past due, when
// asked), the users with an account who own or live in them, and the units with nobody to tell.
struct Audience {
    int unitCount = 0;
    QSet<QString> recipients;
    int skippedWithoutAccount = 0;
};

QSet<QString> accountHoldersOf(DemoState& state, const QString& unitId)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        const QJsonObject relation = value.toObject();
        if (relation.value(u"unit_id").toString() != unitId
            || !notPassed(relation.value(u"ends_at")))
            continue;
        const auto person =
            state.findById(QStringLiteral("people"), relation.value(u"person_id").toString());
        if (person && !person->value(u"user_id").toString().isEmpty())
            users.insert(person->value(u"user_id").toString());
    }
    return users;
}

Audience audienceOf(DemoState& state, const QString& tenantId, qint64 minimum, bool onlyOverdue)
{
    Audience audience;
    const auto accounts = dues::accounts(state, tenantId);
    for (const auto& value : state.collection(QStringLiteral("units"))) {
        const QJsonObject unit = value.toObject();
        if (unit.value(u"tenant_id").toString() != tenantId
            || !register_records::isLiveProperty(state, unit.value(u"property_id").toString()))
            continue;
        const QString unitId = unit.value(u"id").toString();
        const dues::UnitAccount account = accounts.value(unitId);
        const qint64 owed = onlyOverdue ? account.overdue : account.balance;
        if (owed <= 0 || owed < minimum)
            continue;
        ++audience.unitCount;
        const QSet<QString> users = accountHoldersOf(state, unitId);
        if (users.isEmpty())
            ++audience.skippedWithoutAccount;
        audience.recipients.unite(users);
    }
    return audience;
}

// The company of a record-centre call: the query's `tenant_id`, which the `X-Tenant-ID` header
// must repeat. Answers 400/401/403/422 itself and returns nothing then.
std::optional<TenantCaller> enterRecordCentre(DemoState& state, const RecordedRequest& request,
                                              Responder& responder)
{
    const QString header = QString::fromUtf8(request.header("X-Tenant-ID"));
    if (header != request.queryValue(QStringLiteral("tenant_id"))) {
        responder.detail(400, QStringLiteral("X-Tenant-ID başlığı tenant_id ile aynı olmalıdır."));
        return std::nullopt;
    }
    return enterQueryTenant(state, request, responder, kManage);
}

// The reminder's criteria from the body: `minimum_balance` (0.01 when absent) and
// `only_overdue` (true when absent).
std::optional<std::pair<qint64, bool>> criteriaOf(const QJsonObject& body, Responder& responder)
{
    qint64 minimum = 1;
    if (body.contains(u"minimum_balance")) {
        if (kurus::refuseBeyondLimit(responder, QStringLiteral("minimum_balance"),
                                     body.value(u"minimum_balance")))
            return std::nullopt;
        const auto requested = kurus::fromRequest(body.value(u"minimum_balance"));
        if (!requested || *requested < 0) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("minimum_balance"),
                       QStringLiteral("Geçerli bir tutar girin."));
            return std::nullopt;
        }
        minimum = *requested;
    }
    return std::pair{minimum, body.value(u"only_overdue").toBool(true)};
}

void previewReminder(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto criteria = criteriaOf(*body, responder);
    if (!criteria)
        return;
    const Audience audience =
        audienceOf(state, caller->tenantId, criteria->first, criteria->second);
    responder.json(
        QJsonObject{{QStringLiteral("unit_count"), audience.unitCount},
                    {QStringLiteral("recipient_count"), int(audience.recipients.size())},
                    {QStringLiteral("skipped_without_account"), audience.skippedWithoutAccount},
                    {QStringLiteral("minimum_balance"), kurus::wireText(criteria->first)},
                    {QStringLiteral("only_overdue"), criteria->second}});
}

QJsonObject reminderView(const QJsonObject& stored)
{
    return {{QStringLiteral("id"), stored.value(u"id")},
            {QStringLiteral("queued_count"), stored.value(u"queued_count")},
            {QStringLiteral("unit_count"), stored.value(u"unit_count")},
            {QStringLiteral("skipped_without_account"), stored.value(u"skipped_without_account")},
            {QStringLiteral("created_at"), stored.value(u"created_at")}};
}

void sendReminder(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The same key again: the reminder already went, answered as the first time.
    const auto key = replayOrKey(
        state,
        {.collection = kReminders,
         .view = [](DemoState&, const QJsonObject& stored) { return reminderView(stored); }},
        caller->tenantId, *body, responder);
    if (!key)
        return;
    const auto criteria = criteriaOf(*body, responder);
    if (!criteria)
        return;
    const Audience audience =
        audienceOf(state, caller->tenantId, criteria->first, criteria->second);
    const QJsonObject stored{
        {QStringLiteral("id"), state.newId(QStringLiteral("rem"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("idempotency_key"), *key},
        {QStringLiteral("minimum_balance"), kurus::wireText(criteria->first)},
        {QStringLiteral("only_overdue"), criteria->second},
        {QStringLiteral("unit_count"), audience.unitCount},
        {QStringLiteral("queued_count"), int(audience.recipients.size())},
        {QStringLiteral("skipped_without_account"), audience.skippedWithoutAccount},
        {QStringLiteral("created_by"), caller->fullName()},
        {QStringLiteral("created_at"), nowText()}};
    state.collection(kReminders).append(stored);
    notices::debtReminderSent(state, audience.recipients, stored.value(u"id").toString());
    responder.json(reminderView(stored));
}

} // namespace
} // namespace support_tools_routes

void registerSupportToolsRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace support_tools_routes;
    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/support-tools/debt-reminders/preview"), previewReminder);
    routes.add("POST", QStringLiteral("/support-tools/debt-reminders/send"), sendReminder);
}

} // namespace devservice
