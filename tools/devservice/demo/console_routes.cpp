#include "demo/console_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "server/dev_http_server.h"

#include <cmath>
#include <QJsonArray>

namespace devservice {

namespace console_routes {
namespace {

using namespace tenant_scope;

const QString kTenants = QStringLiteral("tenants");
const QString kMedia = QStringLiteral("white_label_media");
const QString kNoRight = QStringLiteral("Bu işlem için yetkiniz yok.");
const QString kNotFound = QStringLiteral("Firma bulunamadı.");
// What the service shows of an outstanding temporary password: that there is one.
const QString kPasswordMask = QStringLiteral("********");

// The signed-in platform administrator, or answers 401/403 and returns nothing.
std::optional<QJsonObject> consoleAdmin(DemoState& state, const RecordedRequest& request,
                                        Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return std::nullopt;
    if (!isPlatformAdmin(*user)) {
        responder.detail(403, kNoRight);
        return std::nullopt;
    }
    return user;
}

// Seeded dates are day offsets from the service's start day ("offsets": {"created_at": -400}),
// sent as the local midnight of that day (creation at half past nine).
QJsonValue offsetInstant(DemoState& state, const QJsonObject& tenant, QStringView key)
{
    const QJsonValue days = tenant.value(u"offsets").toObject().value(key);
    if (!days.isDouble())
        return tenant.value(key);
    const QTime time = key == u"created_at" ? QTime(9, 30) : QTime(0, 0);
    return QDateTime(state.startDay().addDays(days.toInt()), time)
        .toUTC()
        .toString(Qt::ISODateWithMs);
}

int liveUnits(DemoState& state, const QString& tenantId)
{
    int count = 0;
    for (const auto& value : state.collection(QStringLiteral("units"))) {
        const auto unit = value.toObject();
        if (unit.value(u"tenant_id").toString() == tenantId
            && register_records::isLiveProperty(state, unit.value(u"property_id").toString()))
            ++count;
    }
    return count;
}

// A company's units: the register's live units where it has a register here, else the count
// the seed gives for the companies whose sites the demo does not hold.
int usedUnits(DemoState& state, const QJsonObject& tenant)
{
    if (tenant.contains(u"seeded_used_units"))
        return tenant.value(u"seeded_used_units").toInt();
    return liveUnits(state, recordId(tenant));
}

QJsonValue ownerView(DemoState& state, const QJsonObject& tenant)
{
    const auto user =
        state.findById(QStringLiteral("users"), tenant.value(u"owner_user_id").toString());
    if (!user)
        return QJsonValue::Null;
    const bool mustChange = user->value(u"must_change_password").toBool();
    QJsonObject owner{{QStringLiteral("id"), user->value(u"id")},
                      {QStringLiteral("full_name"), user->value(u"full_name")},
                      {QStringLiteral("email"), user->value(u"email")},
                      {QStringLiteral("phone_number"), user->value(u"phone_number")},
                      {QStringLiteral("must_change_password"), mustChange},
                      {QStringLiteral("is_password_changed"), !mustChange}};
    const QJsonValue issued = user->value(u"temporary_password_issued_at");
    if (mustChange && issued.isString()) {
        owner.insert(QStringLiteral("temporary_password"), kPasswordMask);
        owner.insert(QStringLiteral("temporary_password_issued_at"), issued);
    } else if (mustChange) {
        const QJsonValue seeded = offsetInstant(state, tenant, u"owner_password_issued_at");
        if (seeded.isString()) {
            owner.insert(QStringLiteral("temporary_password"), kPasswordMask);
            owner.insert(QStringLiteral("temporary_password_issued_at"), seeded);
        }
    }
    return owner;
}

// The company as the console reads it: the stored terms, the dates from their offsets, the
// units counted now and the totals worked out from the price.
QJsonObject tenantView(DemoState& state, const QJsonObject& tenant)
{
    QJsonObject view = tenant;
    for (const auto* internal : {"offsets", "owner_user_id", "seeded_used_units", "archived",
                                 "quota_warning_dismissed_at"})
        view.remove(QString::fromLatin1(internal));
    for (const auto* key : {"created_at", "current_period_start", "current_period_end",
                            "last_payment_at", "suspended_at"}) {
        const QJsonValue instant = offsetInstant(state, tenant, QString::fromLatin1(key));
        if (!instant.isUndefined())
            view.insert(QString::fromLatin1(key), instant);
    }

    const int quota = tenant.value(u"unit_limit").toInt();
    const int used = usedUnits(state, tenant);
    view.insert(QStringLiteral("unit_quota"), quota);
    view.insert(QStringLiteral("used_units"), used);
    const QJsonValue dismissedAt = tenant.value(u"quota_warning_dismissed_at");
    view.insert(QStringLiteral("has_quota_warning"),
                quota > 0 && used > quota && dismissedAt.toInt(-1) != used);

    const qint64 price = kurus::fromStored(tenant.value(u"unit_price_tl"));
    const qint64 monthly = price * quota;
    const bool yearly = tenant.value(u"billing_cycle").toString() == u"YEARLY";
    const double discount = yearly ? tenant.value(u"discount_percent").toDouble() : 0.0;
    const qint64 yearlyTotal =
        std::llround(static_cast<double>(monthly * 12) * (100.0 - discount) / 100.0);
    if (tenant.value(u"service_type").toString() != u"WHITE_LABEL") {
        view.insert(QStringLiteral("monthly_total_tl"), kurus::wireNumber(monthly));
        view.insert(QStringLiteral("calculated_total_tl"),
                    kurus::wireNumber(yearly ? yearlyTotal : monthly));
    }
    view.insert(QStringLiteral("owner"), ownerView(state, tenant));
    return view;
}

std::optional<QJsonObject> findConsoleTenant(DemoState& state, const RecordedRequest& request,
                                             Responder& responder)
{
    const auto tenant = state.findById(kTenants, request.params.value(QStringLiteral("id")));
    if (!tenant || tenant->value(u"archived").toBool()) {
        responder.detail(404, kNotFound);
        return std::nullopt;
    }
    return tenant;
}

void listTenants(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    QJsonArray tenants;
    for (const auto& value : state.collection(kTenants)) {
        const auto tenant = value.toObject();
        if (!tenant.value(u"archived").toBool())
            tenants.append(tenantView(state, tenant));
    }
    responder.json(tenants);
}

void tenantDetail(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    if (const auto tenant = findConsoleTenant(state, request, responder))
        responder.json(tenantView(state, *tenant));
}

void mediaList(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    const auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    QJsonArray media;
    for (const auto& value : state.collection(kMedia)) {
        if (value.toObject().value(u"tenant_id").toString() == recordId(*tenant))
            media.append(value);
    }
    responder.json(media);
}

// The warning stays away until the company's live unit count changes.
void dismissQuotaWarning(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    tenant->insert(QStringLiteral("quota_warning_dismissed_at"), usedUnits(state, *tenant));
    state.replace(kTenants, *tenant);
    responder.json(tenantView(state, *tenant));
}

} // namespace
} // namespace console_routes

void registerConsoleRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace console_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/tenants"), listTenants);
    routes.add("GET", QStringLiteral("/tenants/{id}"), tenantDetail);
    routes.add("GET", QStringLiteral("/tenants/{id}/white-label/media"), mediaList);
    routes.add("POST", QStringLiteral("/tenants/{id}/dismiss-quota-warning"), dismissQuotaWarning);
}

} // namespace devservice
