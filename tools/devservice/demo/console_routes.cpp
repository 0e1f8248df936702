/*
 * Serves the platform administrator's console over the companies: listing, creating, locking,
 * archiving, pricing and taking payments. A handler first checks the administrator, then fetches a
 * copy of the company, changes the copy and stores it with one replace, so a request refused
 * halfway leaves no trace. Most answers pass through tenantView, which hides internal fields and
 * works out dates, unit counts and totals. Seeded dates are kept as day offsets that win over
 * stored dates, so a handler that writes a date must turn the offsets into real instants first.
 * Amounts are calculated as whole kurus and converted only at the edges.
 */
#include "demo/console_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/account_address.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <cmath>
#include <QHash>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <utility>

namespace devservice {

namespace console_routes {
namespace {

using namespace tenant_scope;

// The collection behind every route here. Companies that are archived stay in it with a flag, so
// code that reads it directly has to test `archived` itself.
const QString kTenants = QStringLiteral("tenants");
const QString kNoRight = QStringLiteral("Bu işlem için yetkiniz yok.");
const QString kNotFound = QStringLiteral("Firma bulunamadı.");
// What the service shows of an outstanding temporary password: that there is one.
const QString kPasswordMask = QStringLiteral("********");

// The signed-in platform administrator, or answers 401/403 and returns nothing.
std::optional<QJsonObject> consoleAdmin(DemoState& state, const RecordedRequest& request,
                                        Responder& responder)
{
    // An empty result means the responder has already been used, so callers simply return. Most of
    // them test only whether there is a user and do not need the user itself.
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
    // A company without offsets, or without this key among them, falls through to the stored
    // value. That value can be undefined when the company has no such date, which is why callers
    // test isUndefined() before inserting it.
    const QJsonValue days = tenant.value(u"offsets").toObject().value(key);
    if (!days.isDouble())
        return tenant.value(key);
    // With a start day of 10 June 2024 an offset of -400 for `created_at` means 7 May 2023 at
    // 09:30 local time, which is 06:30 UTC on a machine at UTC+3. Any other key gives the midnight
    // of its day.
    const QTime time = key == u"created_at" ? QTime(9, 30) : QTime(0, 0);
    return QDateTime(state.startDay().addDays(days.toInt()), time)
        .toUTC()
        .toString(Qt::ISODateWithMs);
}

// A unit counts only while its property is live, so taking a property out of use lowers the
// company's used units at once, without a change to the unit records.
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
    // The presence of the key decides, not its value: a seeded count of 0 is used as it is and the
    // register is not consulted. createTenant stores such a 0 for a new company.
    if (tenant.contains(u"seeded_used_units"))
        return tenant.value(u"seeded_used_units").toInt();
    return liveUnits(state, recordId(tenant));
}

QJsonValue ownerView(DemoState& state, const QJsonObject& tenant)
{
    const auto user =
        state.findById(QStringLiteral("users"), tenant.value(u"owner_user_id").toString());
    // A company whose owner id is absent or matches no user still gets a view, with null as its
    // owner.
    if (!user)
        return QJsonValue::Null;
    // This one flag drives the rest of the view. Once the owner has changed the password, neither
    // the mask nor the time of issue is sent, even if the user record still holds that time.
    const bool mustChange = user->value(u"must_change_password").toBool();
    QJsonObject owner{{QStringLiteral("id"), user->value(u"id")},
                      {QStringLiteral("full_name"), user->value(u"full_name")},
                      {QStringLiteral("email"), user->value(u"email")},
                      {QStringLiteral("phone_number"), user->value(u"phone_number")},
                      {QStringLiteral("must_change_password"), mustChange},
                      {QStringLiteral("is_password_changed"), !mustChange}};
    const QJsonValue issued = user->value(u"temporary_password_issued_at");
    // A time on the user record, written by createTenant or reissueOwnerPassword, comes before the
    // seeded offset. The offset is the fallback for seeded owners whose record has no such time.
    // In both cases only the mask is sent, not the password.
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

// Ledgers of one code (a setup in two currencies) in the order the console collects them: the
// console takes the first of a code, so one still owed comes before one paid, each group in its
// own order. Ledgers of other codes keep their places.
QJsonArray owedFirst(const QJsonArray& ledgers)
{
    QJsonArray ordered = ledgers;
    // Remembers for each code the positions it occupies. The groups share no position, so the
    // unspecified order in which QHash is walked cannot change the result.
    QHash<QString, QList<qsizetype>> places;
    for (qsizetype i = 0; i < ledgers.size(); ++i)
        places[ledgers.at(i).toObject().value(u"fee_item_code").toString()].append(i);
    for (const QList<qsizetype>& at : std::as_const(places)) {
        if (at.size() < 2)
            continue;
        QList<QJsonValue> group;
        for (qsizetype i : at)
            group.append(ledgers.at(i));
        // The sort must be stable: ledgers that are both owed or both paid compare as equal and
        // have to keep their order.
        std::stable_sort(group.begin(), group.end(), [](const QJsonValue& a, const QJsonValue& b) {
            const auto owed = [](const QJsonValue& ledger) {
                return kurus::fromStored(ledger.toObject().value(u"remaining_amount")) > 0;
            };
            return owed(a) && !owed(b);
        });
        // Writes the sorted group back into the same positions. With a paid setup in liras at 0,
        // maintenance at 1 and an unpaid setup in dollars at 2, the two setups trade places and
        // maintenance stays at 1.
        for (qsizetype k = 0; k < at.size(); ++k)
            ordered.replace(at.at(k), group.at(k));
    }
    return ordered;
}

// The company as the console reads it: the stored terms, the dates from their offsets, the
// units counted now and the totals worked out from the price.
QJsonObject tenantView(DemoState& state, const QJsonObject& tenant)
{
    // Starts from a copy of the whole record, so a new stored field appears in the answer by
    // itself unless its name is added to the removal list below.
    QJsonObject view = tenant;
    for (const auto* internal : {"offsets", "owner_user_id", "seeded_used_units", "archived",
                                 "quota_warning_dismissed_at"})
        view.remove(QString::fromLatin1(internal));
    // These are the same five dates that settleOffsets writes into the record. A date added to one
    // list belongs in the other too, or it would be lost with the offsets.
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
    // Despite its name this holds the number of units at which the warning was dismissed, not a
    // time. It is read from the stored record because the view has already dropped it.
    const QJsonValue dismissedAt = tenant.value(u"quota_warning_dismissed_at");
    // With a quota of 100 and 105 units the warning shows; dismissed at 105 it is hidden, and at
    // 106 or 104 it shows again. The default of -1 matches no unit count, so a company that never
    // dismissed it is warned. A quota of 0 gives no warning.
    view.insert(QStringLiteral("has_quota_warning"),
                quota > 0 && used > quota && dismissedAt.toInt(-1) != used);

    // The sale's discount counts in both cycles, as the console's sale total counts it: a
    // monthly company sold at 10 % off pays 90 % of its list price every month.
    const qint64 price = kurus::fromStored(tenant.value(u"unit_price_tl"));
    // Price per unit times the quota sold, not the units in use: 50.00 for 100 units is 5000 * 100
    // = 500000 kurus.
    const qint64 monthly = price * quota;
    const bool yearly = tenant.value(u"billing_cycle").toString() == u"YEARLY";
    const double discount = tenant.value(u"discount_percent").toDouble();
    // Rounds once, on the full total, to the nearest kurus. Discounting the unit price first would
    // multiply its rounding error by the number of units.
    const auto discounted = [discount](qint64 kurus) {
        return std::llround(static_cast<double>(kurus) * (100.0 - discount) / 100.0);
    };
    // For 500000 kurus a month at 10 % off, a monthly company gets 450000 in both totals. A yearly
    // one shows the undiscounted 500000 as its monthly figure and 500000 * 12 * 0.9 = 5400000 as
    // the calculated one. White-label companies skip this and keep the totals stored with their
    // configuration.
    if (tenant.value(u"service_type").toString() != u"WHITE_LABEL") {
        view.insert(QStringLiteral("monthly_total_tl"),
                    kurus::wireNumber(yearly ? monthly : discounted(monthly)));
        view.insert(QStringLiteral("calculated_total_tl"),
                    kurus::wireNumber(discounted(yearly ? monthly * 12 : monthly)));
    }
    // The reordering exists only in the answer. The stored ledgers keep the order in which they
    // were made, which setupTotal depends on.
    if (tenant.contains(u"fee_item_ledgers"))
        view.insert(QStringLiteral("fee_item_ledgers"),
                    owedFirst(tenant.value(u"fee_item_ledgers").toArray()));
    view.insert(QStringLiteral("owner"), ownerView(state, tenant));
    return view;
}

std::optional<QJsonObject> findConsoleTenant(DemoState& state, const RecordedRequest& request,
                                             Responder& responder)
{
    const auto tenant = state.findById(kTenants, request.params.value(QStringLiteral("id")));
    // An archived company answers exactly like an unknown id, so every route that starts from here
    // treats it as gone.
    if (!tenant || tenant->value(u"archived").toBool()) {
        responder.detail(404, kNotFound);
        return std::nullopt;
    }
    // Callers receive a copy. Changes to it reach the store only through state.replace, which is
    // what lets a handler give up after it has begun to edit.
    return tenant;
}

void listTenants(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    QJsonArray tenants;
    // The list goes through the full view as well, so each company carries the same fields here as
    // in its detail. The units of companies without a seeded count are counted anew for each row.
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

// The answer of toggleLock for any access status other than active or manually suspended.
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
    // The system generator draws from the operating system's random source and needs no seed here.
    auto* random = QRandomGenerator::system();
    QString password;
    // One character from each set comes first, so every password has a capital, a small letter, a
    // digit and a symbol whatever the later draws give.
    for (const QString* set : {&upper, &lower, &digits, &symbols})
        password += set->at(random->bounded(int(set->size())));
    // Fills the four guaranteed characters up to a length of 14 with ten from the joined alphabet.
    while (password.size() < 14)
        password += all.at(random->bounded(int(all.size())));
    // Shuffles from the end; without this the first four characters would always be of the same
    // kinds in the same order. The upper bound of bounded() is exclusive, so i + 1 is what allows
    // a character to stay where it is.
    for (qsizetype i = password.size() - 1; i > 0; --i)
        std::swap(password[i], password[random->bounded(int(i + 1))]);
    return password;
}

// A white-label sale's fees as ledgers under the codes the console's payment recorder sends: the
// setup (the website fee and the modules priced in its currency; the modules priced in another
// currency make a setup ledger of that currency, since amounts of two currencies never add up),
// the yearly maintenance, other services and the monthly usage fee.
QJsonArray whiteLabelLedgers(const QJsonObject& config)
{
    QJsonArray ledgers;
    // Every ledger starts with nothing paid and the full amount remaining. A fee of zero is marked
    // as paid from the start. Whatever is not a monthly fee counts as one-time debt, and that
    // includes the yearly maintenance.
    const auto ledger = [&ledgers](const QString& code, const QString& label, qint64 kurus,
                                   const QString& currency, bool recurring = false) {
        ledgers.append(QJsonObject{{QStringLiteral("fee_item_code"), code},
                                   {QStringLiteral("label"), label},
                                   {QStringLiteral("currency"), currency},
                                   {QStringLiteral("is_recurring_monthly"), recurring},
                                   {QStringLiteral("total_debt_amount"), kurus::wireNumber(kurus)},
                                   {QStringLiteral("paid_amount"), 0},
                                   {QStringLiteral("remaining_amount"), kurus::wireNumber(kurus)},
                                   {QStringLiteral("is_paid"), kurus <= 0},
                                   {QStringLiteral("is_one_time_debt"), !recurring}});
    };
    // A fee whose currency is missing or not a text is taken to be in TRY.
    const auto currencyOf = [&config](const char* key) {
        return config.value(QString::fromLatin1(key)).toString(QStringLiteral("TRY"));
    };
    const QString setupCode = QStringLiteral("SETUP_FEE");
    const QString setupLabel = QStringLiteral("Proje Kurulum & Lisans Bedeli");
    const QString setupCurrency = currencyOf("website_fee_currency");
    // The presence of the override decides, even if it is zero. It replaces the website fee and
    // all module fees by a single ledger, and the modules' own currencies no longer matter.
    if (config.contains(u"setup_fee_override_tl")) {
        ledger(setupCode, setupLabel, kurus::fromStored(config.value(u"setup_fee_override_tl")),
               setupCurrency);
    } else {
        struct Module {
            const char *label, *fee, *currency, *included;
        };
        // A null `included` marks a module that is part of every sale; the others count only when
        // their flag in the configuration is true.
        const Module modules[] = {{"Markalı Yazılım Lisansı", "branding_software_fee_tl",
                                   "branding_software_fee_currency", nullptr},
                                  {"Mobil Uygulama", "mobile_app_fee_tl", "mobile_app_fee_currency",
                                   "include_mobile_app"},
                                  {"Masaüstü Uygulaması", "desktop_app_fee_tl",
                                   "desktop_app_fee_currency", "include_desktop_app"}};
        // Per currency in the order first met, the website's first: the sum and the modules.
        struct Part {
            QString currency;
            qint64 kurus = 0;
            QStringList modules;
        };
        // The website's part is created first even if its fee is zero, so the first setup ledger
        // is always in the website fee's currency and there is always at least one.
        QList<Part> parts{{setupCurrency, kurus::fromStored(config.value(u"website_fee_tl")), {}}};
        for (const Module& module : modules) {
            if (module.included && !config.value(QString::fromLatin1(module.included)).toBool())
                continue;
            const QString currency = currencyOf(module.currency);
            auto part = std::find_if(parts.begin(), parts.end(),
                                     [&currency](const Part& p) { return p.currency == currency; });
            // Inserting can move the list's storage, so the search continues with the iterator
            // that insert returns instead of an older one.
            if (part == parts.end())
                part = parts.insert(parts.end(), Part{currency, 0, {}});
            part->kurus += kurus::fromStored(config.value(QString::fromLatin1(module.fee)));
            part->modules.append(QString::fromUtf8(module.label));
        }
        // A website at 1000 TRY, branding at 500 TRY and a mobile app at 200 USD give two ledgers
        // under one code: 1500 TRY with the plain label, and 200 USD with the mobile app's name
        // added to tell them apart.
        for (qsizetype i = 0; i < parts.size(); ++i)
            ledger(setupCode,
                   i == 0 ? setupLabel : setupLabel + u" · " + parts.at(i).modules.join(u" + "),
                   parts.at(i).kurus, parts.at(i).currency);
    }
    // Maintenance always gets a ledger, and at zero it counts as paid at once. The other services
    // and the monthly fee below get one only when they cost something.
    ledger(QStringLiteral("ANNUAL_MAINTENANCE"), QStringLiteral("Yıllık Sunucu, Domain & Bakım"),
           kurus::fromStored(config.value(u"annual_maintenance_fee_tl")),
           currencyOf("annual_maintenance_fee_currency"));
    if (const qint64 other = kurus::fromStored(config.value(u"other_services_fee_tl")); other > 0)
        ledger(QStringLiteral("OTHER_SERVICES"),
               config.value(u"other_services_description")
                   .toString(QStringLiteral("Diğer Tek Seferlik Hizmetler")),
               other, currencyOf("other_services_fee_currency"));
    if (const qint64 monthly = kurus::fromStored(config.value(u"monthly_subscription_fee_tl"));
        monthly > 0)
        ledger(QStringLiteral("WHITE_LABEL_MONTHLY"), QStringLiteral("White-Label Aylık Abonelik"),
               monthly, currencyOf("monthly_subscription_fee_currency"), true);
    return ledgers;
}

// The one-time debt per currency the ledgers still hold.
QJsonObject oneTimeDebt(const QJsonArray& ledgers)
{
    QJsonObject debt;
    for (const auto& value : ledgers) {
        const QJsonObject ledger = value.toObject();
        if (!ledger.value(u"is_one_time_debt").toBool())
            continue;
        const QString currency = ledger.value(u"currency").toString(QStringLiteral("TRY"));
        // Each currency's sum is read back from the object, increased in kurus and written again.
        // Ledgers with 1500 and 300 TRY and 200 USD remaining give {TRY: 1800, USD: 200}. A
        // currency that is fully paid stays in the object with 0.
        debt.insert(currency,
                    kurus::wireNumber(kurus::fromStored(debt.value(currency))
                                      + kurus::fromStored(ledger.value(u"remaining_amount"))));
    }
    return debt;
}

// The setup total in the website fee's currency, as the ledger holds it.
QJsonValue setupTotal(const QJsonArray& ledgers)
{
    // Takes the first setup ledger, which whiteLabelLedgers builds in the website fee's currency.
    // It therefore has to see the ledgers in their stored order, not as owedFirst arranges them.
    // Without a setup ledger the total is 0.
    for (const auto& value : ledgers) {
        const QJsonObject ledger = value.toObject();
        if (ledger.value(u"fee_item_code").toString() == u"SETUP_FEE")
            return ledger.value(u"total_debt_amount");
    }
    return 0;
}

// A new company: payment pending, its owner a user who must change the temporary password.
void createTenant(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Collects every blank field before answering, so a form can mark them all at once. Each entry
    // names its field in `loc`, under "body".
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
    // The address is stored in small letters, and the comparison with existing users is left to
    // sameAddress. The scan covers all users, not only owners, and nothing has been stored yet
    // when it answers 409.
    const QString email = trimmed(body->value(u"owner_email")).toLower();
    for (const auto& value : state.collection(QStringLiteral("users"))) {
        if (account_address::sameAddress(value.toObject().value(u"email").toString(), email)) {
            responder.detail(409, kEmailTaken);
            return;
        }
    }
    // Both ids are needed before either record is built, because the user names its company and
    // the company names its owner.
    const QString tenantId = state.newId(QStringLiteral("t-"));
    // A password sent with the request is used without its outer spaces; a blank one counts as not
    // sent and is generated.
    const QString password = isBlank(body->value(u"initial_password"))
                                 ? demoTemporaryPassword()
                                 : trimmed(body->value(u"initial_password"));
    const QString userId = state.newId(QStringLiteral("u-"));
    // The middle name is joined in only when there is one, so the full name has no double space.
    QStringList nameParts{trimmed(body->value(u"first_name"))};
    if (!isBlank(body->value(u"middle_name")))
        nameParts.append(trimmed(body->value(u"middle_name")));
    nameParts.append(trimmed(body->value(u"last_name")));
    // The issue time and the must-change flag together make ownerView show the password as
    // outstanding. The company id is written twice, on the user and in its owner membership, and
    // both have to match the company stored below.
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

    // Starts closed: inactive, with an access status that toggleLock refuses to change. For a
    // company billed by subscription, recordPayment opens it. The slug is simply the id, which
    // keeps it unique, and the unit limit falls back to 100 when no whole number is sent.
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
    // Only the terms that were sent are copied, so an absent one stays absent in the record
    // instead of becoming null.
    for (const auto* key : {"tenant_type", "tax_number", "address", "service_type", "billing_cycle",
                            "subscription_plan", "unit_price_tl", "unit_price_currency",
                            "discount_percent", "white_label_config"}) {
        const QString name = QString::fromLatin1(key);
        if (body->contains(name))
            tenant.insert(name, body->value(name));
    }
    // The ledgers are made first, and the debt per currency and the setup total are then read from
    // them, so the three agree from the beginning.
    if (body->value(u"service_type").toString() == u"WHITE_LABEL") {
        const QJsonObject config = body->value(u"white_label_config").toObject();
        const QJsonArray ledgers = whiteLabelLedgers(config);
        tenant.insert(QStringLiteral("fee_item_ledgers"), ledgers);
        tenant.insert(QStringLiteral("one_time_remaining_debt_by_currency"), oneTimeDebt(ledgers));
        tenant.insert(QStringLiteral("total_setup_fee_tl"), setupTotal(ledgers));
        // These settings are repeated on the company itself, beside the configuration they come
        // from. updateTenant copies the same five and has to keep doing so, or the two places
        // would differ after an edit.
        for (const auto* key : {"custom_domain", "custom_brand_name", "custom_primary_color",
                                "annual_maintenance_fee_tl", "annual_maintenance_fee_currency"}) {
            const QString name = QString::fromLatin1(key);
            if (config.contains(name))
                tenant.insert(name, config.value(name));
        }
        // tenantView calculates no totals for white-label companies, so both are stored here and
        // set to the monthly fee.
        tenant.insert(QStringLiteral("monthly_total_tl"),
                      config.value(u"monthly_subscription_fee_tl"));
        tenant.insert(QStringLiteral("calculated_total_tl"),
                      config.value(u"monthly_subscription_fee_tl"));
    }
    state.collection(kTenants).append(tenant);
    // The password is readable in this answer; views of the company show only the mask. A password
    // that gets lost is replaced through reissueOwnerPassword.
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
    // The record stays stored with a flag, so data that refers to the company still finds it. The
    // owner's user record is not changed here, and its address therefore still counts as taken in
    // createTenant.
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
    // The offsets have to go before a new date is written. offsetInstant prefers them, so a
    // leftover offset for `suspended_at` would hide the time set below.
    tenant->remove(QStringLiteral("offsets"));
    const QString access = tenant->value(u"access_status").toString();
    // Suspending keeps any `suspension_reason` as it is; reopening clears both the reason and the
    // time. `is_active` is changed together with the access status so that the two never disagree
    // after a toggle.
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
        // The dates were already settled on the copy, but without a replace the stored company is
        // unchanged.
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
    // The owner can be missing even when the company exists, so this has its own 404 text. Nothing
    // has been changed up to that point.
    auto owner =
        state.findById(QStringLiteral("users"), tenant->value(u"owner_user_id").toString());
    if (!owner) {
        responder.detail(404, QStringLiteral("Firma sahibi bulunamadı."));
        return;
    }
    const QString password = demoTemporaryPassword();
    // Taken once, so the time in the answer is exactly the one stored on the user and shown later
    // by ownerView.
    const QString issued = nowText();
    owner->insert(QStringLiteral("password"), password);
    owner->insert(QStringLiteral("must_change_password"), true);
    owner->insert(QStringLiteral("temporary_password_issued_at"), issued);
    state.replace(QStringLiteral("users"), *owner);
    // Runs after the new password is stored, so an owner who is signed out and tries again is
    // checked against the new one.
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
    // Stores the present unit count, which tenantView compares with the count at each later read.
    // Nothing has to reset it: a different number of units makes the warning return.
    tenant->insert(QStringLiteral("quota_warning_dismissed_at"), usedUnits(state, *tenant));
    state.replace(kTenants, *tenant);
    responder.json(tenantView(state, *tenant));
}

// The day offsets become the instants they stood for before a record changes.
void settleOffsets(DemoState& state, QJsonObject& tenant)
{
    // Goes through offsetInstant, so each date gets the very instant that the view has shown so
    // far, and the client sees no jump when a company is first changed.
    for (const auto* key : {"created_at", "current_period_start", "current_period_end",
                            "last_payment_at", "suspended_at"}) {
        const QString name = QString::fromLatin1(key);
        const QJsonValue instant = offsetInstant(state, tenant, name);
        if (!instant.isUndefined())
            tenant.insert(name, instant);
    }
    // While the offsets exist they win over stored dates. With an offset of -30 left for
    // `last_payment_at`, a payment made today would still be shown as thirty days old.
    tenant.remove(QStringLiteral("offsets"));
}

// Sent by createInstallmentPlan when the item already has a plan with the status ACTIVE. A
// completed plan does not block a new one.
const QString kPlanExists = QStringLiteral("Bu kalem için aktif bir taksit planı var.");

// Applies up to `amount` to the installment: what it took.
qint64 payInstallment(QJsonObject& item, qint64 amount)
{
    // Takes no more than the installment still owes and reports it, so the caller can pass the
    // rest on. With 30000 kurus owed and 50000 offered it takes 30000, becomes PAID, and 20000 are
    // left for the next installment.
    const qint64 rest = kurus::fromStored(item.value(u"remaining_amount"));
    const qint64 taken = std::min(rest, amount);
    const qint64 paid = kurus::fromStored(item.value(u"paid_amount")) + taken;
    item.insert(QStringLiteral("paid_amount"), kurus::wireNumber(paid));
    item.insert(QStringLiteral("remaining_amount"), kurus::wireNumber(rest - taken));
    // Nothing left to pay means PAID, whatever was paid. Otherwise any earlier or present payment
    // makes it partly paid, and UNPAID remains for an installment that has received nothing.
    item.insert(QStringLiteral("status"), rest - taken <= 0 ? QStringLiteral("PAID")
                                          : paid > 0        ? QStringLiteral("PARTIALLY_PAID")
                                                            : QStringLiteral("UNPAID"));
    return taken;
}

// A payment moves the plan's installments (the chosen one, else the open ones in order), the
// fee item's ledger and its paid flag; a full SaaS period opens the company for a new period.
void recordPayment(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // An amount that cannot be read and one that is zero or negative are refused alike, before the
    // company is touched. All later steps rely on a positive number of kurus.
    const auto amount = kurus::fromRequest(body->value(u"amount_tl"));
    if (!amount || *amount <= 0) {
        responder.detail(422, QStringLiteral("Tahsilat tutarı sıfırdan büyük olmalıdır."));
        return;
    }
    // Has to come before `last_payment_at` and the period dates are written below, since an offset
    // would otherwise hide them.
    settleOffsets(state, *tenant);
    const QString type = trimmed(body->value(u"payment_type"));
    const QString installmentId = trimmed(body->value(u"installment_id"));
    const QString currency = trimmed(body->value(u"currency"));
    // A fee item kept in two currencies (a setup) is paid in the ledger of the payment's currency.
    const auto inPaidCurrency = [&currency](const QJsonObject& record) {
        // A payment without a currency fits every record, and a record without one counts as TRY.
        return currency.isEmpty()
               || record.value(u"currency").toString(QStringLiteral("TRY")) == currency;
    };

    // -1 means that no ledger carries this payment type. It differs from 0, which is a ledger that
    // was already settled, and the checks further down depend on the difference.
    qint64 owedBefore = -1;
    QJsonArray ledgers = tenant->value(u"fee_item_ledgers").toArray();
    qsizetype paidLedger = -1;
    for (qsizetype i = 0; i < ledgers.size(); ++i) {
        const QJsonObject ledger = ledgers.at(i).toObject();
        if (ledger.value(u"fee_item_code").toString() != type)
            continue;
        // The first ledger of the type is the candidate, and it gives way to a later one only if
        // it is in another currency and the later one fits. Paying 200 USD on a setup kept in TRY
        // and USD thus reaches the USD ledger. If no currency fits, the first ledger of the type
        // takes the payment.
        if (paidLedger < 0
            || (!inPaidCurrency(ledgers.at(paidLedger).toObject()) && inPaidCurrency(ledger)))
            paidLedger = i;
    }
    if (paidLedger >= 0) {
        QJsonObject ledger = ledgers.at(paidLedger).toObject();
        const qint64 total = kurus::fromStored(ledger.value(u"total_debt_amount"));
        // The paid sum can grow beyond the debt, while the remaining amount stops at zero. With
        // 100000 owed in total and 120000 paid, the ledger shows 120000 paid, 0 remaining and is
        // settled.
        const qint64 paid = kurus::fromStored(ledger.value(u"paid_amount")) + *amount;
        owedBefore = kurus::fromStored(ledger.value(u"remaining_amount"));
        ledger.insert(QStringLiteral("paid_amount"), kurus::wireNumber(paid));
        ledger.insert(QStringLiteral("remaining_amount"),
                      kurus::wireNumber(std::max<qint64>(0, total - paid)));
        ledger.insert(QStringLiteral("is_paid"), paid >= total);
        ledgers.replace(paidLedger, ledger);
    }
    tenant->insert(QStringLiteral("fee_item_ledgers"), ledgers);

    QJsonArray plans = tenant->value(u"installment_plans").toArray();
    for (qsizetype p = 0; p < plans.size(); ++p) {
        QJsonObject plan = plans.at(p).toObject();
        // Only an active plan of the same item and a fitting currency is moved, and the loop ends
        // after the first such plan, so one payment is not counted against two plans.
        if (plan.value(u"fee_item_code").toString() != type
            || plan.value(u"status").toString() != u"ACTIVE" || !inPaidCurrency(plan))
            continue;
        QJsonArray items = plan.value(u"installments").toArray();
        qint64 left = *amount;
        qint64 taken = 0;
        // Goes through the installments in order until the money is used up. Those already paid
        // take nothing and let the amount pass. With an installment id only that one is paid, and
        // what exceeds it is not spread over the others.
        for (qsizetype i = 0; i < items.size() && left > 0; ++i) {
            QJsonObject item = items.at(i).toObject();
            if (!installmentId.isEmpty() && item.value(u"id").toString() != installmentId)
                continue;
            const qint64 took = payInstallment(item, left);
            left -= took;
            taken += took;
            items.replace(i, item);
        }
        // Reduced by what the installments really took, not by the whole payment, so the plan's
        // remainder stays in step with its installments.
        const qint64 rest = kurus::fromStored(plan.value(u"remaining_amount")) - taken;
        plan.insert(QStringLiteral("installments"), items);
        plan.insert(QStringLiteral("remaining_amount"),
                    kurus::wireNumber(std::max<qint64>(0, rest)));
        // A completed plan is skipped by later payments, and createInstallmentPlan no longer
        // refuses a new plan for the item.
        if (rest <= 0)
            plan.insert(QStringLiteral("status"), QStringLiteral("COMPLETED"));
        plans.replace(p, plan);
        break;
    }
    if (!plans.isEmpty())
        tenant->insert(QStringLiteral("installment_plans"), plans);

    // The one-time debt per currency follows the ledgers.
    if (!ledgers.isEmpty())
        tenant->insert(QStringLiteral("one_time_remaining_debt_by_currency"), oneTimeDebt(ledgers));

    // An item is paid when each of its ledgers is (a setup in two currencies: both).
    const bool itemPaid =
        std::none_of(ledgers.begin(), ledgers.end(), [&type](const QJsonValue& l) {
            // The currency is ignored on purpose here: a setup with its TRY ledger at 0 and 200
            // USD still open is not paid yet.
            return l.toObject().value(u"fee_item_code").toString() == type
                   && kurus::fromStored(l.toObject().value(u"remaining_amount")) > 0;
        });
    // The flag needs a ledger of this type, a payment that covered what that ledger still owed,
    // and no sister ledger left open. Without a matching ledger `owedBefore` is -1 and the
    // configuration stays as it is.
    if (tenant->contains(u"white_label_config") && owedBefore >= 0 && *amount >= owedBefore
        && itemPaid) {
        QJsonObject config = tenant->value(u"white_label_config").toObject();
        // Maps the ledger codes made by whiteLabelLedgers to the flags of the configuration. A
        // type without a flag gives a null pointer and changes nothing.
        const char* flag = type == u"SETUP_FEE"             ? "setup_fee_paid"
                           : type == u"ANNUAL_MAINTENANCE"  ? "annual_maintenance_paid"
                           : type == u"WHITE_LABEL_MONTHLY" ? "monthly_subscription_paid"
                           : type == u"OTHER_SERVICES"      ? "other_services_paid"
                                                            : nullptr;
        if (flag) {
            config.insert(QString::fromLatin1(flag), true);
            tenant->insert(QStringLiteral("white_label_config"), config);
        }
    }

    const QString now = nowText();
    const bool saas = tenant->value(u"service_type").toString() != u"WHITE_LABEL";
    // The total is taken from the view so that quota, cycle and discount are counted exactly as
    // the console displays them, then turned back into kurus for the comparison.
    const qint64 periodTotal =
        kurus::fromStored(tenantView(state, *tenant).value(u"calculated_total_tl"));
    // Only a payment of type SUBSCRIPTION that covers the whole period opens the company. At
    // 450000 kurus a month, 449999 is recorded but leaves the access status alone, and several
    // partial payments are not added up here.
    if (saas && type == u"SUBSCRIPTION" && *amount >= periodTotal) {
        const bool yearly = tenant->value(u"billing_cycle").toString() == u"YEARLY";
        // The new period begins at the moment of payment, not at the end of the previous one.
        // Months are calendar months: from 31 January one month leads to the last day of February.
        const QDateTime start = QDateTime::currentDateTimeUtc();
        tenant->insert(QStringLiteral("access_status"), QStringLiteral("ACTIVE"));
        tenant->insert(QStringLiteral("payment_status"), QStringLiteral("PAID"));
        tenant->insert(QStringLiteral("is_active"), true);
        tenant->insert(QStringLiteral("current_period_start"), start.toString(Qt::ISODateWithMs));
        tenant->insert(
            QStringLiteral("current_period_end"),
            (yearly ? start.addYears(1) : start.addMonths(1)).toString(Qt::ISODateWithMs));
        tenant->insert(QStringLiteral("suspension_reason"), QJsonValue::Null);
    }
    // Set for every accepted payment, including a partial one that does not open the company.
    tenant->insert(QStringLiteral("last_payment_at"), now);

    QString description = trimmed(body->value(u"description"));
    // A payment is measured against its ledger if there is one, else against the period total of a
    // company billed by subscription. A white-label payment without a ledger has nothing to be
    // compared with, so -1 suppresses the note.
    const qint64 owed = owedBefore >= 0 ? owedBefore : (saas ? periodTotal : -1);
    // With 450000 owed and 100000 paid, the description gets the partial-payment note in brackets,
    // or consists of the note alone if none was sent. The stored history then shows it without a
    // separate field.
    if (owed > 0 && *amount < owed)
        description += description.isEmpty() ? QStringLiteral("Kısmi tahsilat")
                                             : QStringLiteral(" (kısmi tahsilat)");
    QJsonObject payment{{QStringLiteral("payment_record_id"), state.newId(QStringLiteral("mp-"))},
                        {QStringLiteral("amount_tl"), kurus::wireNumber(*amount)},
                        {QStringLiteral("currency"), trimmed(body->value(u"currency"))},
                        {QStringLiteral("period"), trimmed(body->value(u"period"))},
                        {QStringLiteral("payment_type"), type},
                        {QStringLiteral("payment_method"), trimmed(body->value(u"payment_method"))},
                        {QStringLiteral("description"), description},
                        {QStringLiteral("paid_at"), now}};
    if (!installmentId.isEmpty())
        payment.insert(QStringLiteral("installment_item_id"), installmentId);
    // Earlier payments are kept and the new one goes to the end, so the history is in the order of
    // recording.
    QJsonArray payments = tenant->value(u"manual_payments").toArray();
    payments.append(payment);
    tenant->insert(QStringLiteral("manual_payments"), payments);
    // Ledgers, plans, flags, period and payment history are stored in this single step, so no
    // reader can see a payment that has reached only some of them.
    state.replace(kTenants, *tenant);
    responder.json(tenantView(state, *tenant));
}

// A plan of a fee item, computed as the client's preview computes it (cents, interest rounded
// once, the rest on the last installment); one active plan per item.
void createInstallmentPlan(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString code = trimmed(body->value(u"fee_item_code"));
    QJsonArray plans = tenant->value(u"installment_plans").toArray();
    // Compared by code alone, without the currency, so an item kept in two currencies can still
    // have only one active plan.
    for (const auto& value : plans) {
        const QJsonObject plan = value.toObject();
        if (plan.value(u"fee_item_code").toString() == code
            && plan.value(u"status").toString() == u"ACTIVE") {
            responder.detail(409, kPlanExists);
            return;
        }
    }
    const auto principal = kurus::fromRequest(body->value(u"principal_amount"));
    // A missing or fractional count becomes 0 and is refused with the rest. The lower limit of 2
    // also keeps the division further down away from zero.
    const int count = body->value(u"installment_count").toInt();
    if (!principal || *principal <= 0 || count < 2 || count > 120) {
        responder.detail(422, QStringLiteral("Taksit planı için geçerli bir tutar ve sayı girin."));
        return;
    }
    const QString method = trimmed(body->value(u"interest_method"));
    // The interest-free method ignores any rate that was sent, and a negative rate counts as 0, so
    // interest never lowers the total below the principal.
    const double rate = method == u"INTEREST_FREE"
                            ? 0.0
                            : std::max(0.0, body->value(u"interest_rate_percent").toDouble());
    const double cents = double(*principal);
    qint64 total = *principal;
    // For 120000 cents at 2 % over 12 installments the period method adds 2400 once and gives
    // 122400. The simple monthly one adds 2400 * 12 = 28800 and gives 148800. The compound one
    // gives 120000 * 1.02^12, rounded to 152189. Any other method leaves the principal as the
    // total.
    if (method == u"TOTAL_PERIOD_SIMPLE")
        total += std::llround(cents * rate / 100.0);
    else if (method == u"MONTHLY_SIMPLE")
        total += std::llround(cents * rate / 100.0 * count);
    else if (method == u"MONTHLY_COMPOUND")
        total = std::llround(cents * std::pow(1.0 + rate / 100.0, count));
    const QString interval = trimmed(body->value(u"interval"));
    QDateTime first = QDateTime::fromString(trimmed(body->value(u"first_due_date")), Qt::ISODate);
    // A due date that is missing or cannot be read is not an error: the first installment then
    // falls thirty days from now.
    if (!first.isValid())
        first = QDateTime::currentDateTimeUtc().addDays(30);
    const QString currency = trimmed(body->value(u"currency"));
    const QString planId = state.newId(QStringLiteral("ip-"));
    QJsonArray items;
    // Whole division drops the remainder, which the last installment takes back. A total of 100000
    // in three parts gives 33333, 33333 and 33334, so the parts always add up to the total.
    const qint64 base = total / count;
    for (int i = 1; i <= count; ++i) {
        const qint64 amount = i < count ? base : total - base * (count - 1);
        // Every date is counted from the first, not from the one before, so a plan starting on 31
        // January returns to 31 March after the short February. Months are added in local time: 1
        // March at midnight in UTC+3 is 28 February 21:00 UTC, and a month added to that would
        // lead to 29 March local instead of 1 April.
        const QDateTime due = interval == u"DAYS_15" ? first.addDays(15 * (i - 1))
                              : interval == u"DAYS_30"
                                  ? first.addDays(30 * (i - 1))
                                  : first.toLocalTime().addMonths(i - 1).toUTC();
        QJsonObject item;
        // The number within the plan makes the id unique, and recordPayment finds the chosen
        // installment by it. QString(...) turns the joined expression into a real string before it
        // becomes a JSON value.
        item.insert(QStringLiteral("id"), QString(planId + u'-' + QString::number(i)));
        item.insert(QStringLiteral("installment_number"), i);
        item.insert(QStringLiteral("due_date"), due.toString(Qt::ISODateWithMs));
        item.insert(QStringLiteral("currency"), currency);
        item.insert(QStringLiteral("total_amount"), kurus::wireNumber(amount));
        item.insert(QStringLiteral("paid_amount"), 0);
        item.insert(QStringLiteral("remaining_amount"), kurus::wireNumber(amount));
        item.insert(QStringLiteral("status"), QStringLiteral("UNPAID"));
        items.append(item);
    }
    // The amount remaining starts at the total with interest, the same sum the installments make
    // up, so paying all of them brings the plan to zero and completes it.
    plans.append(QJsonObject{
        {QStringLiteral("id"), planId},
        {QStringLiteral("fee_item_code"), code},
        {QStringLiteral("currency"), currency},
        {QStringLiteral("status"), QStringLiteral("ACTIVE")},
        {QStringLiteral("principal_amount"), kurus::wireNumber(*principal)},
        {QStringLiteral("installment_count"), count},
        {QStringLiteral("interest_method"), method},
        {QStringLiteral("interest_rate_percent"), rate},
        {QStringLiteral("total_interest_amount"), kurus::wireNumber(total - *principal)},
        {QStringLiteral("total_repayment_amount"), kurus::wireNumber(total)},
        {QStringLiteral("remaining_amount"), kurus::wireNumber(total)},
        {QStringLiteral("interval"), interval},
        {QStringLiteral("installments"), items}});
    // Comes after all the checks. From here on the company is stored with real instants like after
    // any other change.
    settleOffsets(state, *tenant);
    tenant->insert(QStringLiteral("installment_plans"), plans);
    state.replace(kTenants, *tenant);
    responder.json(tenantView(state, *tenant));
}

// The white-label configuration written whole; a SaaS company becomes white-label with ledgers
// of its one-time fees.
void updateTenant(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (!consoleAdmin(state, request, responder))
        return;
    auto tenant = findConsoleTenant(state, request, responder);
    if (!tenant)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QJsonObject config = body->value(u"white_label_config").toObject();
    const QString colour = config.value(u"custom_primary_color").toString();
    // Exactly six hex digits after the sign; short forms with three are refused. An empty or
    // absent colour passes, since the setting is optional.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!colour.isEmpty() && !hex.match(colour).hasMatch()) {
        responder.detail(422, QStringLiteral("Renk #RRGGBB biçiminde olmalıdır."));
        return;
    }
    const QString domain = config.value(u"custom_domain").toString();
    // The look-ahead limits the whole name to 253 characters. Each label before a dot has 1 to 63
    // letters, digits or hyphens, and the last has at least two letters, so a single word without
    // a dot is refused. Only the bare name fits: a scheme, port or path does not match.
    static const QRegularExpression host(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9-]{1,63}\\.)+[A-Za-z]{2,63}$"));
    if (!domain.isEmpty() && !host.match(domain).hasMatch()) {
        responder.detail(422, QStringLiteral("Geçerli bir alan adı girin."));
        return;
    }
    settleOffsets(state, *tenant);
    // Has to be read before the next line overwrites the service type; afterwards every company
    // would look as if it had been white-label already.
    const bool wasWhiteLabel = tenant->value(u"service_type").toString() == u"WHITE_LABEL";
    tenant->insert(QStringLiteral("service_type"), QStringLiteral("WHITE_LABEL"));
    tenant->insert(QStringLiteral("white_label_config"), config);
    // A setting missing from the new configuration keeps its earlier value on the company,
    // although the configuration itself is replaced whole.
    for (const auto* key : {"custom_domain", "custom_brand_name", "custom_primary_color",
                            "annual_maintenance_fee_tl", "annual_maintenance_fee_currency"}) {
        const QString name = QString::fromLatin1(key);
        if (config.contains(name))
            tenant->insert(name, config.value(name));
    }
    // Existing ledgers of a white-label company are kept, because rebuilding them would set the
    // recorded payments back to zero; changed fees therefore do not alter them. The service type
    // is tested as well because recordPayment stores an empty ledger list on other companies, so
    // the key alone proves nothing.
    if (!wasWhiteLabel || !tenant->contains(u"fee_item_ledgers")) {
        const QJsonArray ledgers = whiteLabelLedgers(config);
        tenant->insert(QStringLiteral("fee_item_ledgers"), ledgers);
        tenant->insert(QStringLiteral("one_time_remaining_debt_by_currency"), oneTimeDebt(ledgers));
        tenant->insert(QStringLiteral("total_setup_fee_tl"), setupTotal(ledgers));
    }
    // Unlike the ledgers, both totals follow the new configuration at every update, since
    // tenantView sends them as stored for a white-label company.
    tenant->insert(QStringLiteral("monthly_total_tl"),
                   config.value(u"monthly_subscription_fee_tl"));
    tenant->insert(QStringLiteral("calculated_total_tl"),
                   config.value(u"monthly_subscription_fee_tl"));
    state.replace(kTenants, *tenant);
    responder.json(tenantView(state, *tenant));
}

} // namespace
} // namespace console_routes

// Makes the internal view reachable from other code, so a company shown elsewhere has the same
// fields and totals as in the console.
QJsonObject consoleTenantView(DemoState& state, const QJsonObject& tenant)
{
    return console_routes::tenantView(state, tenant);
}

// Each handler registered here begins with consoleAdmin, because the registration itself carries
// no permission. A route added to this list has to make that check itself. The `{id}` in a path is
// what findConsoleTenant reads from the request's parameters.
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
    routes.add("POST", QStringLiteral("/tenants/{id}/record-payment"), recordPayment);
    routes.add("POST", QStringLiteral("/tenants/{id}/installment-plans"), createInstallmentPlan);
    routes.add("PUT", QStringLiteral("/tenants/{id}"), updateTenant);
}

} // namespace devservice
