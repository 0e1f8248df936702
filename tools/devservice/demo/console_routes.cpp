#include "demo/console_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "server/dev_http_server.h"

#include <cmath>
#include <QJsonArray>
#include <QRandomGenerator>
#include <utility>

namespace devservice {

namespace console_routes {
namespace {

using namespace tenant_scope;

const QString kTenants = QStringLiteral("tenants");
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

const QString kLockRefused = QStringLiteral(
    "Ödeme bekleyen veya gecikmiş bir müşteri yalnız tahsilat kaydıyla etkinleştirilebilir.");
const QString kEmailTaken = QStringLiteral("Bu e-posta adresiyle kayıtlı bir kullanıcı var.");

// A temporary password for the demo's owners: what the client's generator makes, made here.
QString demoTemporaryPassword()
{
    static const QString upper = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ");
    static const QString lower = QStringLiteral("abcdefghijkmnopqrstuvwxyz");
    static const QString digits = QStringLiteral("23456789");
    static const QString symbols = QStringLiteral("!@#$%*");
    const QString all = upper + lower + digits + symbols;
    auto* random = QRandomGenerator::system();
    QString password;
    for (const QString* set : {&upper, &lower, &digits, &symbols})
        password += set->at(random->bounded(int(set->size())));
    while (password.size() < 14)
        password += all.at(random->bounded(int(all.size())));
    for (qsizetype i = password.size() - 1; i > 0; --i)
        std::swap(password[i], password[random->bounded(int(i + 1))]);
    return password;
}

// A white-label sale's one-time fees as ledgers, each under its own currency.
QJsonArray whiteLabelLedgers(const QJsonObject& config)
{
    QJsonArray ledgers;
    const auto ledger = [&ledgers](const QString& code, const QString& label,
                                   const QJsonValue& amount, const QJsonValue& currency) {
        const qint64 kurus = kurus::fromStored(amount);
        ledgers.append(
            QJsonObject{{QStringLiteral("fee_item_code"), code},
                        {QStringLiteral("label"), label},
                        {QStringLiteral("currency"), currency.toString(QStringLiteral("TRY"))},
                        {QStringLiteral("is_recurring_monthly"), false},
                        {QStringLiteral("total_debt_amount"), kurus::wireNumber(kurus)},
                        {QStringLiteral("paid_amount"), 0},
                        {QStringLiteral("remaining_amount"), kurus::wireNumber(kurus)},
                        {QStringLiteral("is_paid"), false},
                        {QStringLiteral("is_one_time_debt"), true}});
    };
    if (config.contains(u"setup_fee_override_tl")) {
        ledger(QStringLiteral("SETUP_FEE"), QStringLiteral("Kurulum Paketi"),
               config.value(u"setup_fee_override_tl"), config.value(u"website_fee_currency"));
        return ledgers;
    }
    ledger(QStringLiteral("WEBSITE_FEE"), QStringLiteral("Web Sitesi Kurulumu"),
           config.value(u"website_fee_tl"), config.value(u"website_fee_currency"));
    ledger(QStringLiteral("BRANDING_SOFTWARE_FEE"), QStringLiteral("Markalı Yazılım Lisansı"),
           config.value(u"branding_software_fee_tl"),
           config.value(u"branding_software_fee_currency"));
    if (config.value(u"include_mobile_app").toBool())
        ledger(QStringLiteral("MOBILE_APP_FEE"), QStringLiteral("Mobil Uygulama"),
               config.value(u"mobile_app_fee_tl"), config.value(u"mobile_app_fee_currency"));
    if (config.value(u"include_desktop_app").toBool())
        ledger(QStringLiteral("DESKTOP_APP_FEE"), QStringLiteral("Masaüstü Uygulaması"),
               config.value(u"desktop_app_fee_tl"), config.value(u"desktop_app_fee_currency"));
    return ledgers;
}

// A new company: payment pending, its owner a user who must change the temporary password.
void createTenant(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    QJsonArray missing;
    for (const auto* key :
         {"name", "first_name", "last_name", "owner_email", "owner_phone_number"}) {
        if (isBlank(body->value(QString::fromLatin1(key))))
            missing.append(
                QJsonObject{{QStringLiteral("type"), QStringLiteral("missing")},
                            {QStringLiteral("loc"),
                             QJsonArray{QStringLiteral("body"), QString::fromLatin1(key)}},
                            {QStringLiteral("msg"), QStringLiteral("Bu alan zorunludur.")}});
    }
    if (!missing.isEmpty()) {
        responder.json(QJsonObject{{QStringLiteral("detail"), missing}}, 422);
        return;
    }
    const QString email = trimmed(body->value(u"owner_email")).toLower();
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        if (value.toObject().value(u"email").toString().compare(email, Qt::CaseInsensitive) == 0) {
            responder.detail(409, kEmailTaken);
            return;
        }
    }
    const QString tenantId = state.newId(QStringLiteral("t-"));
    const QString password = isBlank(body->value(u"initial_password"))
                                 ? demoTemporaryPassword()
                                 : trimmed(body->value(u"initial_password"));
    const QString userId = state.newId(QStringLiteral("u-"));
    QStringList nameParts{trimmed(body->value(u"first_name"))};
    if (!isBlank(body->value(u"middle_name")))
        nameParts.append(trimmed(body->value(u"middle_name")));
    nameParts.append(trimmed(body->value(u"last_name")));
    QJsonObject user{{QStringLiteral("id"), userId},
                     {QStringLiteral("email"), email},
                     {QStringLiteral("password"), password},
                     {QStringLiteral("full_name"), nameParts.join(u' ')},
                     {QStringLiteral("phone_number"), trimmed(body->value(u"owner_phone_number"))},
                     {QStringLiteral("is_active"), true},
                     {QStringLiteral("is_verified"), false},
                     {QStringLiteral("must_change_password"), true},
                     {QStringLiteral("temporary_password_issued_at"), nowText()},
                     {QStringLiteral("tenant_id"), tenantId},
                     {QStringLiteral("is_superadmin"), false},
                     {QStringLiteral("shells"), QJsonArray{QStringLiteral("TENANT")}},
                     {QStringLiteral("memberships"),
                      QJsonArray{QJsonObject{
                          {QStringLiteral("tenant_id"), tenantId},
                          {QStringLiteral("membership_type"), QStringLiteral("TENANT")},
                          {QStringLiteral("tenant_role_id"), QJsonValue::Null},
                          {QStringLiteral("tenant_role_name"), QStringLiteral("Şirket sahibi")},
                          {QStringLiteral("is_owner"), true},
                          {QStringLiteral("permissions"), QJsonArray{}}}}}};
    state.collection(QStringLiteral("users")).append(user);

    QJsonObject tenant{
        {QStringLiteral("id"), tenantId},
        {QStringLiteral("name"), trimmed(body->value(u"name"))},
        {QStringLiteral("slug"), tenantId},
        {QStringLiteral("is_active"), false},
        {QStringLiteral("unit_limit"), body->value(u"unit_quota").toInt(100)},
        {QStringLiteral("seeded_used_units"), 0},
        {QStringLiteral("created_at"), nowText()},
        {QStringLiteral("payment_status"), QStringLiteral("PENDING")},
        {QStringLiteral("access_status"), QStringLiteral("PAYMENT_PENDING")},
        {QStringLiteral("owner_user_id"), userId},
    };
    for (const auto* key : {"tenant_type", "tax_number", "address", "service_type", "billing_cycle",
                            "subscription_plan", "unit_price_tl", "unit_price_currency",
                            "discount_percent", "white_label_config"}) {
        const QString name = QString::fromLatin1(key);
        if (body->contains(name))
            tenant.insert(name, body->value(name));
    }
    if (body->value(u"service_type").toString() == u"WHITE_LABEL") {
        const QJsonObject config = body->value(u"white_label_config").toObject();
        tenant.insert(QStringLiteral("fee_item_ledgers"), whiteLabelLedgers(config));
        for (const auto* key : {"custom_domain", "custom_brand_name", "custom_primary_color",
                                "annual_maintenance_fee_tl", "annual_maintenance_fee_currency"}) {
            const QString name = QString::fromLatin1(key);
            if (config.contains(name))
                tenant.insert(name, config.value(name));
        }
        tenant.insert(QStringLiteral("monthly_total_tl"),
                      config.value(u"monthly_subscription_fee_tl"));
        tenant.insert(QStringLiteral("calculated_total_tl"),
                      config.value(u"monthly_subscription_fee_tl"));
    }
    state.collection(kTenants).append(tenant);
    responder.json(QJsonObject{{QStringLiteral("tenant"), tenantView(state, tenant)},
                               {QStringLiteral("owner_email"), email},
                               {QStringLiteral("temporary_password"), password}});
}

// Archived: out of the list and every route; the owner's access ends with it.
void archiveTenant(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    tenant->insert(QStringLiteral("archived"), true);
    tenant->insert(QStringLiteral("is_active"), false);
    state.replace(kTenants, *tenant);
    responder.json(QJsonObject{{QStringLiteral("detail"), QStringLiteral("ok")}});
}

// ACTIVE and MANUALLY_SUSPENDED swap; a company waiting for a payment opens only with one.
void toggleLock(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    // The day offsets become the instants they stood for before the record changes.
    for (const auto* key : {"created_at", "current_period_start", "current_period_end",
                            "last_payment_at", "suspended_at"}) {
        const QString name = QString::fromLatin1(key);
        const QJsonValue instant = offsetInstant(state, *tenant, name);
        if (!instant.isUndefined())
            tenant->insert(name, instant);
    }
    tenant->remove(QStringLiteral("offsets"));
    const QString access = tenant->value(u"access_status").toString();
    if (access == u"ACTIVE") {
        tenant->insert(QStringLiteral("access_status"), QStringLiteral("MANUALLY_SUSPENDED"));
        tenant->insert(QStringLiteral("suspended_at"), nowText());
        tenant->insert(QStringLiteral("is_active"), false);
    } else if (access == u"MANUALLY_SUSPENDED") {
        tenant->insert(QStringLiteral("access_status"), QStringLiteral("ACTIVE"));
        tenant->insert(QStringLiteral("suspended_at"), QJsonValue::Null);
        tenant->insert(QStringLiteral("suspension_reason"), QJsonValue::Null);
        tenant->insert(QStringLiteral("is_active"), true);
    } else {
        responder.detail(409, kLockRefused);
        return;
    }
    state.replace(kTenants, *tenant);
    responder.json(tenantView(state, *tenant));
}

// A new temporary password for the owner, who must change it and is signed out everywhere.
void reissueOwnerPassword(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    const auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    auto owner =
        state.findById(QStringLiteral("users"), tenant->value(u"owner_user_id").toString());
    if (!owner) {
        responder.detail(404, QStringLiteral("Firma sahibi bulunamadı."));
        return;
    }
    const QString password = demoTemporaryPassword();
    const QString issued = nowText();
    owner->insert(QStringLiteral("password"), password);
    owner->insert(QStringLiteral("must_change_password"), true);
    owner->insert(QStringLiteral("temporary_password_issued_at"), issued);
    state.replace(QStringLiteral("users"), *owner);
    state.closeSessionsOf(recordId(*owner));
    responder.json(QJsonObject{{QStringLiteral("owner_email"), owner->value(u"email")},
                               {QStringLiteral("temporary_password"), password},
                               {QStringLiteral("issued_at"), issued}});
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

QJsonObject consoleTenantView(DemoState& state, const QJsonObject& tenant)
{
    return console_routes::tenantView(state, tenant);
}

void registerConsoleRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace console_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/tenants"), listTenants);
    routes.add("GET", QStringLiteral("/tenants/{id}"), tenantDetail);
    routes.add("POST", QStringLiteral("/tenants/{id}/dismiss-quota-warning"), dismissQuotaWarning);
    routes.add("POST", QStringLiteral("/tenants"), createTenant);
    routes.add("DELETE", QStringLiteral("/tenants/{id}"), archiveTenant);
    routes.add("PATCH", QStringLiteral("/tenants/{id}/toggle-lock"), toggleLock);
    routes.add("POST", QStringLiteral("/tenants/{id}/owner/reissue-temporary-password"),
               reissueOwnerPassword);
}

} // namespace devservice
