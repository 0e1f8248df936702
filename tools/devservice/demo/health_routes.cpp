/*
 * Gives platform administrators a health report and a way to queue a failed e-mail again. Both
 * handlers pass healthAdmin first and share the notification_deliveries collection: the report
 * lists and counts its records, and a retry writes the changed record back, so the next report
 * shows it as pending. Tenant, session and delivery figures are worked out on each request, while
 * component states, flags and the remaining values are constants, so nothing outside the demo
 * state is probed.
 */
#include "demo/health_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QDateTime>
#include <QJsonArray>

namespace devservice {

namespace health_routes {
namespace {

using namespace tenant_scope;

const QString kDeliveries = QStringLiteral("notification_deliveries");
const QString kHealthNoRight = QStringLiteral("Bu işlem için yetkiniz yok.");

// When this returns false the request is finished, and the handler must return without writing an
// answer of its own. The sign-in is checked before the role, because the role is read from the
// user that authenticate returns.
bool healthAdmin(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return false;
    if (!isPlatformAdmin(*user)) {
        responder.detail(403, kHealthNoRight);
        return false;
    }
    return true;
}

// A delivery still to be tried again or one that gave up: what the report lists.
bool isFailedDelivery(const QJsonObject& delivery)
{
    // The report and the retry share this test, so a delivery that is listed is also one that the
    // retry will find.
    const QString status = delivery.value(u"status").toString();
    return status == u"FAILED" || status == u"DEAD_LETTER";
}

// Changes a copy, so the stored record keeps its relative minutes and a seeded failure looks
// equally recent whenever the report is opened. Taking the minutes also removes them, which leaves
// only the timestamp in the answer: 15 minutes ago, asked at 10:00 UTC, becomes a failed_at of
// 09:45.
QJsonObject deliveryView(const QJsonObject& delivery)
{
    QJsonObject view = delivery;
    // Seeded times are minutes before or after the moment of asking.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    if (view.contains(u"failed_minutes_ago")) {
        view.insert(QStringLiteral("failed_at"),
                    start.addSecs(-60 * view.take(u"failed_minutes_ago").toInt())
                        .toString(Qt::ISODateWithMs));
    }
    // A record without these minutes keeps whatever next_attempt_at it has stored.
    if (view.contains(u"next_attempt_in_minutes")) {
        view.insert(QStringLiteral("next_attempt_at"),
                    start.addSecs(60 * view.take(u"next_attempt_in_minutes").toInt())
                        .toString(Qt::ISODateWithMs));
    }
    return view;
}

// Takes a list of statuses because failed e-mails are the sum of two, FAILED and DEAD_LETTER,
// while pending ones have a single status.
int countDeliveries(DemoState& state, const QString& channel, const QStringList& statuses)
{
    int count = 0;
    for (const auto& value : state.collection(kDeliveries)) {
        const auto delivery = value.toObject();
        if (delivery.value(u"channel").toString() == channel
            && statuses.contains(delivery.value(u"status").toString()))
            ++count;
    }
    return count;
}

void healthReport(const QDateTime& started, DemoState& state, const RecordedRequest& request,
                  Responder& responder)
{
    if (!healthAdmin(state, request, responder))
        return;
    int tenants = 0;
    for (const auto& value : state.collection(QStringLiteral("tenants"))) {
        // A tenant without the archived flag reads as false and is counted.
        if (!value.toObject().value(u"archived").toBool())
            ++tenants;
    }
    // Failures of every channel are listed here, whereas failed_emails counts only EMAIL, so the
    // list can be longer than that figure.
    QJsonArray failures;
    for (const auto& value : state.collection(kDeliveries)) {
        const auto delivery = value.toObject();
        if (isFailedDelivery(delivery))
            failures.append(deliveryView(delivery));
    }
    // The overall status further down is a constant as well and is not derived from these entries.
    // It reads degraded to match the file store here, so the two have to be changed together.
    const QJsonArray components{
        QJsonObject{{QStringLiteral("name"), QStringLiteral("PostgreSQL")},
                    {QStringLiteral("status"), QStringLiteral("healthy")},
                    {QStringLiteral("detail"), QStringLiteral("Bağlantı havuzu 4 / 20")},
                    {QStringLiteral("latency_ms"), 2.37}},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("Redis")},
                    {QStringLiteral("status"), QStringLiteral("healthy")},
                    {QStringLiteral("detail"), QStringLiteral("Önbellek ve oran sınırlayıcı")},
                    {QStringLiteral("latency_ms"), 0.84}},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("Dosya deposu")},
                    {QStringLiteral("status"), QStringLiteral("degraded")},
                    {QStringLiteral("detail"),
                     QStringLiteral("Yerel disk; Cloudflare R2 yapılandırılmadı")},
                    {QStringLiteral("latency_ms"), QJsonValue::Null}},
    };
    // r2_enabled is set apart from the file store's detail text above, which says the same thing
    // in words; a change to one needs the other.
    const QJsonObject configuration{
        {QStringLiteral("resend_enabled"), true}, {QStringLiteral("push_delivery_enabled"), true},
        {QStringLiteral("fcm_ready"), true},      {QStringLiteral("apns_ready"), false},
        {QStringLiteral("wns_ready"), true},      {QStringLiteral("redis_configured"), true},
        {QStringLiteral("r2_enabled"), false},    {QStringLiteral("iyzico_enabled"), true},
        {QStringLiteral("paytr_enabled"), false},
    };
    const QJsonObject metrics{
        {QStringLiteral("total_tenants"), tenants},
        {QStringLiteral("active_sessions"), qint64(state.openSessionCount())},
        {QStringLiteral("pending_emails"),
         countDeliveries(state, QStringLiteral("EMAIL"), {QStringLiteral("PENDING")})},
        {QStringLiteral("failed_emails"),
         countDeliveries(state, QStringLiteral("EMAIL"),
                         {QStringLiteral("FAILED"), QStringLiteral("DEAD_LETTER")})},
        {QStringLiteral("audit_events_last_24h"), 148},
    };
    responder.json(QJsonObject{
        {QStringLiteral("status"), QStringLiteral("degraded")},
        {QStringLiteral("observed_at"), nowText()},
        {QStringLiteral("service"), QStringLiteral("Velmora API")},
        {QStringLiteral("version"), QStringLiteral("1.0.4")},
        {QStringLiteral("environment"), QStringLiteral("demo")},
        {QStringLiteral("uptime_seconds"), started.secsTo(QDateTime::currentDateTimeUtc())},
        {QStringLiteral("migration_revision"), QStringLiteral("20261201_0142_media_library")},
        {QStringLiteral("components"), components},
        {QStringLiteral("metrics"), metrics},
        {QStringLiteral("configuration"), configuration},
        {QStringLiteral("notification_failures"), failures},
    });
}

// Only e-mails go back to the queue: with their attempts reset, they leave the failure list.
void retryDelivery(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!healthAdmin(state, request, responder))
        return;
    auto delivery = state.findById(kDeliveries, request.params.value(QStringLiteral("id")));
    // An unknown id and a delivery that has not failed get the same 404. A second retry of the
    // same e-mail therefore ends here, because the first one left it PENDING.
    if (!delivery || !isFailedDelivery(*delivery)) {
        responder.detail(404, QStringLiteral("Teslim kaydı bulunamadı."));
        return;
    }
    // Tested after the lookup, so that a failed delivery of another channel gets a 409 with the
    // reason and is left unchanged.
    if (delivery->value(u"channel").toString() != u"EMAIL") {
        responder.detail(409,
                         QStringLiteral("Yalnız e-posta teslimleri yeniden kuyruğa alınabilir."));
        return;
    }
    delivery->insert(QStringLiteral("status"), QStringLiteral("PENDING"));
    delivery->insert(QStringLiteral("attempt_count"), 0);
    // The relative minutes have to go, or deliveryView would overwrite the new next_attempt_at
    // with a time worked out from them if the delivery were listed as failed again.
    delivery->remove(QStringLiteral("next_attempt_in_minutes"));
    delivery->insert(QStringLiteral("next_attempt_at"), nowText());
    // Stored before the answer is written, so a report requested afterwards already counts the
    // e-mail under pending_emails.
    state.replace(kDeliveries, *delivery);
    responder.json(QJsonObject{{QStringLiteral("id"), recordId(*delivery)},
                               {QStringLiteral("status"), QStringLiteral("PENDING")}});
}

} // namespace
} // namespace health_routes

void registerHealthRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace health_routes;
    ApiRoutes routes(server, state);
    // Taken once at registration and copied into the handler, so uptime_seconds grows from this
    // moment and not from the first request. The lambda is there to pass healthReport this extra
    // argument.
    const QDateTime started = QDateTime::currentDateTimeUtc();
    routes.add("GET", QStringLiteral("/health/admin"),
               [started](DemoState& demo, const RecordedRequest& request, Responder& responder) {
                   healthReport(started, demo, request, responder);
               });
    routes.add("POST", QStringLiteral("/health/admin/notification-deliveries/{id}/retry"),
               retryDelivery);
}

} // namespace devservice
