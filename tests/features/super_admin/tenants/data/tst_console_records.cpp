/*
 * Decodes hand-built JSON records and compares the resulting fields, sums and texts with fixed
 * expectations. Slots ending in _data fill a table, and Qt Test runs the slot of the same name
 * once for each row, so the values of a row must follow the order and types of its columns. Tenant
 * cases start from one shared record and change a key or two, which leaves a single cause when a
 * row breaks. Refused input shows as a DecodeError, while tolerated input shows as a fallback
 * value in the decoded model. The later slots check formatting, lookups, copying and writing back.
 */
#include "core/network/http_error.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/data/tenant_admin_results.h"
#include "features/super_admin/tenants/data/white_label_media_item_model.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/presentation/kit/console_status_colors.h"
#include "model_table.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// A fixed time is passed to the decoders in place of the clock, so that a missing created_at can
// be compared exactly. With the real time the expected value would differ on each run.
const QDateTime kConsoleRecordsNow(QDate(2026, 3, 5), QTime(14, 7), Qt::UTC);

// The base record of the tenant cases, built afresh on each call. It leaves out the discount, the
// access status, the flags, the debts, the plans and the ledgers. Rows that test those keys add
// them, and the bare record also serves to show what their absence gives.
QJsonObject consoleTenant()
{
    return {
        {u"id"_s, u"t-1"_s},
        {u"name"_s, u"Marmara Yönetim A.Ş."_s},
        {u"address"_s, u"Kadıköy"_s},
        {u"tenant_type"_s, u"MANAGEMENT_COMPANY"_s},
        {u"service_type"_s, u"SAAS"_s},
        {u"billing_cycle"_s, u"MONTHLY"_s},
        {u"unit_quota"_s, 120},
        {u"unit_price_tl"_s, 12.5},
        {u"unit_price_currency"_s, u"TRY"_s},
        {u"created_at"_s, u"2025-03-04T09:00:00Z"_s},
        {u"updated_at"_s, u"2026-01-04T09:00:00Z"_s},
        {u"owner"_s, QJsonObject{{u"id"_s, u"u-1"_s},
                                 {u"full_name"_s, u"Ayşe Yılmaz"_s},
                                 {u"email"_s, u"ayse@example.com"_s}}},
    };
}

// Binds the fixed time, which gives the table a decoder that takes the JSON alone.
TenantAdminModel readConsoleTenant(const QJsonObject& json)
{
    return TenantAdminModel::fromJson(json, kConsoleRecordsNow);
}

// Builds an owner with a name and an email and lays the changes over it. Neither password key is
// there by default, so a row that doesn't send must_change_password tests its absence.
QJsonObject consoleOwner(const QJsonObject& changes)
{
    QJsonObject owner{{u"full_name"_s, u"Ali Veli"_s}, {u"email"_s, u"ali@example.com"_s}};
    // Inserting under a key that is already there replaces its value, so a change wins over the
    // default of the same name.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        owner.insert(it.key(), it.value());
    return owner;
}

// Joins the owner's name and email so that one search covers both. A new text field of the owner
// has to be added here, or a password copied into it would go unnoticed. Without an owner the
// result is empty and the search would pass for nothing, so the caller checks for the owner first.
QString consoleOwnerPasswordLeak(const TenantAdminModel& tenant)
{
    // Nothing of the record may still hold the text it was sent.
    return tenant.owner ? tenant.owner->fullName + tenant.owner->email : QString();
}

} // namespace

// The console's records: numbers and flags read leniently with their fallbacks, texts strictly,
// the keys read and not kept still checked for their type, and the display values of the
// enumerations.
class TestConsoleRecords : public QObject {
    Q_OBJECT

private slots:
    void tenant_readsItsKeys_data()
    {
        // Qt Test needs the columns of a table before its first row, so this call has to stay
        // ahead of the rows below.
        addDecodeColumn();
        // Numbers out of range fall back and are not clamped: a discount of 150 reads as 0 and not
        // as 100, and a quota of -100 reads as the default 100. A fraction loses its decimals, so
        // 250.9 gives 250. The price is compared in kuruş: "14.75" gives 1475, and a missing or
        // unreadable price gives 1200, which is 12.00 lira.
        const QJsonObject valid = consoleTenant();
        // Dates differ by key. A missing created_at becomes the fixed time but an unreadable one
        // fails the record, while an unreadable current_period_end reads as none and fails just
        // when it isn't text. In the row with two unknown currencies, QJsonObject keeps its keys
        // sorted, so CHF comes before GBP although it is written second here. Both count as TRY,
        // the 25.5 is replaced by the 50, and they are not added up to 75.5.
        ModelTable<TenantAdminModel>(u"TenantAdminModel"_s, readConsoleTenant)
            .decodes(u"a full record"_s, valid)
            .decodes(u"an empty record"_s, QJsonObject())
            .reads(u"quota as text"_s, with(valid, u"unit_quota"_s, u"250"_s),
                   &TenantAdminModel::unitQuota, 250)
            .reads(u"quota as a fraction"_s, with(valid, u"unit_quota"_s, 250.9),
                   &TenantAdminModel::unitQuota, 250)
            .reads(u"quota as no number"_s, with(valid, u"unit_quota"_s, u"x"_s),
                   &TenantAdminModel::unitQuota, 100)
            .reads(u"quota missing"_s, without(valid, u"unit_quota"_s),
                   &TenantAdminModel::unitQuota, 100)
            .reads(u"quota negative"_s, with(valid, u"unit_quota"_s, -100),
                   &TenantAdminModel::unitQuota, 100)
            .reads(u"used units negative"_s, with(valid, u"used_units"_s, -1),
                   &TenantAdminModel::usedUnits, 0)
            .reads(u"used units negative as text"_s, with(valid, u"used_units"_s, u"-3"_s),
                   &TenantAdminModel::usedUnits, 0)
            .reads(u"discount of 1e308"_s, with(valid, u"discount_percent"_s, 1e308),
                   &TenantAdminModel::discountPercent, 0.0)
            .reads(u"discount above 100"_s, with(valid, u"discount_percent"_s, u"150"_s),
                   &TenantAdminModel::discountPercent, 0.0)
            .reads(u"discount negative"_s, with(valid, u"discount_percent"_s, -5),
                   &TenantAdminModel::discountPercent, 0.0)
            .reads(u"discount as a share"_s, with(valid, u"discount_percent"_s, 12.5),
                   &TenantAdminModel::discountPercent, 12.5)
            .reads(u"price missing"_s, without(valid, u"unit_price_tl"_s),
                   &TenantAdminModel::unitPriceTl, Money::fromKurus(1200))
            .reads(u"price as text"_s, with(valid, u"unit_price_tl"_s, u"14.75"_s),
                   &TenantAdminModel::unitPriceTl, Money::fromKurus(1475))
            .reads(u"price unreadable"_s, with(valid, u"unit_price_tl"_s, u"on iki"_s),
                   &TenantAdminModel::unitPriceTl, Money::fromKurus(1200))
            .reads(u"currency trimmed and upper-cased"_s,
                   with(valid, u"unit_price_currency"_s, u" usd "_s),
                   &TenantAdminModel::unitPriceCurrency, SaleCurrency(SaleCurrency::Usd))
            .reads(u"unknown currency"_s, with(valid, u"unit_price_currency"_s, u"GBP"_s),
                   &TenantAdminModel::unitPriceCurrency, SaleCurrency(SaleCurrency::TryCurrency))
            .reads(u"access status exact"_s, with(valid, u"access_status"_s, u"active"_s),
                   &TenantAdminModel::accessStatus,
                   TenantAccessStatus(TenantAccessStatus::PaymentPending))
            .reads(u"created_at missing is now"_s, without(valid, u"created_at"_s),
                   &TenantAdminModel::createdAt, kConsoleRecordsNow)
            .reads(u"period end unreadable is none"_s,
                   with(valid, u"current_period_end"_s, u"yakında"_s),
                   &TenantAdminModel::currentPeriodEnd, std::optional<QDateTime>())
            .reads(u"quota warning missing is none"_s, without(valid, u"has_quota_warning"_s),
                   &TenantAdminModel::hasQuotaWarning, false)
            .reads(u"quota warning as a flag"_s, with(valid, u"has_quota_warning"_s, true),
                   &TenantAdminModel::hasQuotaWarning, true)
            .fails(u"quota warning as text"_s, with(valid, u"has_quota_warning"_s, u"true"_s))
            .fails(u"quota warning as a number"_s, with(valid, u"has_quota_warning"_s, 1))
            .fails(u"is_active as text"_s, with(valid, u"is_active"_s, u"true"_s))
            // An unknown currency key is counted as TRY; a later key reading as the same
            // currency replaces the earlier (keys in the order the JSON object holds them).
            .reads(
                u"remaining debt counts an unknown currency as TRY"_s,
                with(valid, u"one_time_remaining_debt_by_currency"_s,
                     QJsonObject{{u"GBP"_s, 50}, {u"USD"_s, 10}}),
                [](const TenantAdminModel& t) { return t.formatOneTimeRemainingDebt(); },
                u"50.00 ₺ + 10.00 $"_s)
            .reads(
                u"remaining debt of two unknown currencies: the later holds"_s,
                with(valid, u"one_time_remaining_debt_by_currency"_s,
                     QJsonObject{{u"GBP"_s, 50}, {u"CHF"_s, 25.5}}),
                [](const TenantAdminModel& t) { return t.formatOneTimeRemainingDebt(); },
                u"50.00 ₺"_s)
            .fails(u"name as a number"_s, with(valid, u"name"_s, 5))
            .fails(u"address as a number"_s, with(valid, u"address"_s, 5))
            .fails(u"created_at not ISO"_s, with(valid, u"created_at"_s, u"dün"_s))
            .fails(u"updated_at not ISO"_s, with(valid, u"updated_at"_s, u"dün"_s))
            .fails(u"period end as a number"_s, with(valid, u"current_period_end"_s, 7))
            .fails(u"owner as a list"_s, with(valid, u"owner"_s, QJsonArray()))
            .fails(u"a ledger that is no object"_s,
                   with(valid, u"fee_item_ledgers"_s, QJsonArray{1}))
            .fails(u"a ledger whose plan breaks"_s,
                   with(valid, u"fee_item_ledgers"_s,
                        QJsonArray{QJsonObject{
                            {u"active_installment_plan"_s, QJsonObject{{u"status"_s, 3}}}}}))
            .failsWith(valid,
                       {u"subscription_plan"_s, u"other_services_fee_currency"_s,
                        u"white_label_monthly_fee_currency"_s, u"suspended_at"_s,
                        u"subscription_started_at"_s, u"tax_number"_s},
                       QJsonValue(4))
            .decodesWith(valid,
                         {u"white_label_monthly_paid"_s, u"other_services_fee_tl"_s,
                          u"white_label_monthly_fee_tl"_s},
                         QJsonValue(u"kaç"_s));
    }
    void tenant_readsItsKeys() { runDecodeCheck(); }

    // These flags belong to the white-label configuration and are more tolerant than
    // has_quota_warning of the tenant, which refuses the text "true". Here text reads as true in
    // upper case as well, while "yes" and the number 1 read as false without failing the record.
    void flags_readLeniently_data()
    {
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<bool>("read");
        QTest::newRow("TRUE") << QJsonValue(u"TRUE"_s) << true;
        QTest::newRow("yes") << QJsonValue(u"yes"_s) << false;
        QTest::newRow("1") << QJsonValue(1) << false;
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void flags_readLeniently()
    {
        QFETCH(QJsonValue, sent);
        QFETCH(bool, read);
        QJsonObject json;
        // An undefined value in the table stands for a key that isn't sent, so the object stays
        // empty in that row.
        if (!sent.isUndefined())
            json.insert(u"setup_fee_paid"_s, sent);
        QCOMPARE(WhiteLabelConfigModel::fromJson(json).setupFeePaid, read);
    }

    // The two flags are independent. A temporary password counts as outstanding when its text
    // isn't empty, whatever the other keys say. The password counts as unchanged in the first row
    // alone, where there is a text, must_change_password is true and is_password_changed isn't
    // sent. Taking any one of these conditions away turns isPasswordChanged to true.
    void owner_keepsOnlyThatAPasswordIsOutstanding_data()
    {
        QTest::addColumn<QJsonObject>("owner");
        QTest::addColumn<bool>("outstanding");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a password to change") << consoleOwner(
            {{u"temporary_password"_s, u"Xy7!pass"_s}, {u"must_change_password"_s, true}})
                                              << true << false;
        QTest::newRow("a password not to change")
            << consoleOwner({{u"temporary_password"_s, u"Xy7!pass"_s}}) << true << true;
        QTest::newRow("an empty password")
            << consoleOwner({{u"temporary_password"_s, u""_s}, {u"must_change_password"_s, true}})
            << false << true;
        QTest::newRow("changed as sent") << consoleOwner({{u"temporary_password"_s, u"Xy7!pass"_s},
                                                          {u"must_change_password"_s, true},
                                                          {u"is_password_changed"_s, true}})
                                         << true << true;
    }
    void owner_keepsOnlyThatAPasswordIsOutstanding()
    {
        QFETCH(QJsonObject, owner);
        QFETCH(bool, outstanding);
        QFETCH(bool, changed);
        // The whole owner of the base record is replaced, so none of its keys mix with those of
        // the row.
        const auto tenant = readConsoleTenant(with(consoleTenant(), u"owner"_s, owner));
        QVERIFY(tenant.owner);
        QCOMPARE(tenant.owner->hasTemporaryPassword, outstanding);
        QCOMPARE(tenant.owner->isPasswordChanged, changed);
        // The model may say that a password exists but must not carry its text into a field that
        // is shown.
        QVERIFY(!consoleOwnerPasswordLeak(tenant).contains(u"Xy7!pass"_s));
    }

    void enumerations_carryTheirDisplayValues()
    {
        QCOMPARE(console_labels::label(TenantAccessStatus::fromString(u"MANUALLY_SUSPENDED"_s)),
                 u"Manuel askıda"_s);
        // The colour is written with alpha first, so the leading FF means fully opaque.
        QCOMPARE(
            console_status_colors::of(TenantAccessStatus(TenantAccessStatus::ManuallySuspended))
                .rgba(),
            0xFFF97316u);
        // A missing status gives the same value as an unknown one, PaymentPending, so a tenant
        // isn't shown as active by default.
        QCOMPARE(TenantAccessStatus::fromString(std::nullopt),
                 TenantAccessStatus(TenantAccessStatus::PaymentPending));
        QCOMPARE(console_labels::emoji(ServiceType::fromString(u"WHITE_LABEL"_s)), u"🎨"_s);
        // Currencies are read in any case, so "eur" is found. The media category below is stricter
        // and falls back to Logo for "favicon".
        QCOMPARE(SaleCurrency::fromString(u"eur"_s).sign(), u"€"_s);
        QCOMPARE(console_labels::formula(InterestMethod::fromString(u"MONTHLY_COMPOUND"_s)),
                 u"Toplam Geri Ödeme = Ana Para × (1 + Aylık Faiz Oranı)^Ay Sayısı"_s);
        QCOMPARE(console_labels::label(InstallmentInterval::fromString(u"DAYS_15"_s)),
                 u"15 Günde Bir"_s);
        // The counts guard the lists of values: adding or removing a value fails here, a reminder
        // to look at the labels and keys that go with it.
        QCOMPARE(BillingCycle::values().size(), 2);
        QCOMPARE(WhiteLabelMediaCategory::values().size(), 8);
        // Lower case is not a wire value of the other enumerations.
        QCOMPARE(WhiteLabelMediaCategory::fromString(u"favicon"_s),
                 WhiteLabelMediaCategory(WhiteLabelMediaCategory::Logo));
        QVERIFY(!WhiteLabelMediaCategory(WhiteLabelMediaCategory::SetupDocument).isBindable());
        QCOMPARE(WhiteLabelMediaCategory(WhiteLabelMediaCategory::Font).configKey(),
                 std::optional<QString>(u"font_media_id"_s));
    }

    void mediaCategory_isInferredFromTheName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("category");
        // The file name doubles as the name of the row, so a failure shows which name was misread.
        // The category travels as an int to match the type of its column.
        const auto row = [](const char* name, WhiteLabelMediaCategory::Value category) {
            QTest::newRow(name) << QString::fromUtf8(name) << int(category);
        };
        row("favicon.png", WhiteLabelMediaCategory::Favicon);
        row("company-logo.png", WhiteLabelMediaCategory::Logo);
        row("bg-main.jpg", WhiteLabelMediaCategory::Background);
        row("theme.json", WhiteLabelMediaCategory::CustomStyle);
        row("setup.pdf", WhiteLabelMediaCategory::SetupDocument);
        // The extension is matched in any case, and here it decides alone, since "site" hints at
        // no category.
        row("site.ICO", WhiteLabelMediaCategory::Favicon);
        row("Inter.woff2", WhiteLabelMediaCategory::Font);
        // The extension comes before the name: a font named "banner" is a font.
        row("banner.ttf", WhiteLabelMediaCategory::Font);
        // A png could belong to several categories, so the extension settles nothing and the words
        // in the name decide. The Turkish names below take the same path as the English ones
        // above.
        row("kurulum-notlari.png", WhiteLabelMediaCategory::SetupDocument);
        row("ust-banner.webp", WhiteLabelMediaCategory::Banner);
        row("arkaplan.png", WhiteLabelMediaCategory::Background);
        row("uygulama-simge.png", WhiteLabelMediaCategory::AppIcon);
        row("renkler.json", WhiteLabelMediaCategory::CustomStyle);
        // A name without an extension must still get a category.
        row("marka", WhiteLabelMediaCategory::Logo);
    }
    void mediaCategory_isInferredFromTheName()
    {
        QFETCH(QString, fileName);
        QFETCH(int, category);
        QCOMPARE(int(WhiteLabelMediaCategory::inferFromFilename(fileName).value()), category);
    }

    // The extension may come in upper case or with its leading dot, and both forms have to match
    // the same list. The refusal of PNG for a font shows that the lists differ by category.
    void mediaCategory_supportsExtensions()
    {
        QVERIFY(WhiteLabelMediaCategory(WhiteLabelMediaCategory::Logo).supportsExtension(u"PNG"_s));
        QVERIFY(
            !WhiteLabelMediaCategory(WhiteLabelMediaCategory::Font).supportsExtension(u"PNG"_s));
        QVERIFY(
            WhiteLabelMediaCategory(WhiteLabelMediaCategory::Font).supportsExtension(u".woff2"_s));
    }

    // The unit changes at 1024 × 1024 bytes. Kilobytes carry one decimal and megabytes two: 1536 /
    // 1024 gives 1.5 KB, and 1280 KB / 1024 gives 1.25 MB. The row of 1023 KB holds the last whole
    // kilobyte below the change.
    void mediaSizes_areShownInKilobytesOrMegabytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << u"0.0 KB"_s;
        QTest::newRow("a kilobyte and a half") << qint64(1536) << u"1.5 KB"_s;
        QTest::newRow("just below a megabyte") << qint64(1024 * 1023) << u"1023.0 KB"_s;
        QTest::newRow("a megabyte and a quarter") << qint64(1024 * 1280) << u"1.25 MB"_s;
    }
    void mediaSizes_areShownInKilobytesOrMegabytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(console_labels::mediaSize(bytes), text);
    }

    void setupTotals_followTheConfiguration_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<QString>("total");
        // The override replaces the sum of the fees, so including the mobile app adds nothing to
        // the 30000. It takes the currency of the website fee.
        QTest::newRow("an override in USD") << QJsonObject{{u"setup_fee_override_tl"_s, 30000},
                                                           {u"website_fee_currency"_s, u"USD"_s},
                                                           {u"include_mobile_app"_s, true}}
                                            << u"30000.00 $"_s;
        // The default fees follow from these rows: website 20000 and branding 25000 make the 45000
        // without apps, and the mobile app with 15000 and the desktop app with 10000 bring it to
        // 70000. Changing a default moves several of the expected texts.
        QTest::newRow("defaults with both apps")
            << QJsonObject{{u"include_mobile_app"_s, true}, {u"include_desktop_app"_s, true}}
            << u"70000.00 ₺"_s;
        QTest::newRow("defaults without apps") << QJsonObject() << u"45000.00 ₺"_s;
        // Fees are added up by currency and never converted: website 20000 and mobile app 15000
        // stay in lira, while the branding fee of 25000 stands apart in dollars.
        QTest::newRow("branding in USD")
            << QJsonObject{{u"branding_software_fee_currency"_s, u"USD"_s},
                           {u"include_mobile_app"_s, true}}
            << u"35000.00 ₺ + 25000.00 $"_s;
        // The order of the text is fixed as TRY, USD, EUR and doesn't follow the order of the
        // fees, as the website fee in EUR comes first in the configuration.
        QTest::newRow("EUR before USD is written after it")
            << QJsonObject{{u"website_fee_currency"_s, u"EUR"_s},
                           {u"branding_software_fee_currency"_s, u"USD"_s}}
            << u"25000.00 $ + 20000.00 €"_s;
    }
    void setupTotals_followTheConfiguration()
    {
        QFETCH(QJsonObject, config);
        QFETCH(QString, total);
        QCOMPARE(WhiteLabelConfigModel::fromJson(config).formatSetupTotals(), total);
    }

    void setupTotals_pastTheBound_failTheRecord_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<bool>("read");
        // 10^13 lira is the bound in kuruş; the apps' default fees are left out.
        const double bound = 1e13;
        // Without these zeros the default app fees would count as well, since an app's fee weighs
        // on the bound even when the app isn't included. A website fee at the bound would then
        // fail because of them, and the first row would test something else.
        const QJsonObject noApps{{u"mobile_app_fee_tl"_s, 0}, {u"desktop_app_fee_tl"_s, 0}};
        const auto fees = [&noApps](QJsonObject config) {
            for (auto it = noApps.begin(); it != noApps.end(); ++it) {
                // A fee the row sets itself is kept, which lets the last row put the desktop app
                // at the bound.
                if (!config.contains(it.key()))
                    config.insert(it.key(), it.value());
            }
            return config;
        };
        QTest::newRow("one fee at the bound")
            << fees({{u"website_fee_tl"_s, bound}, {u"branding_software_fee_tl"_s, 0}}) << true;
        // The bound applies to the sum in one currency. Two fees of 10^13 lira make 2 × 10^13 and
        // fail, but in the next row the same amounts in TRY and USD are two sums, each at the
        // bound, and pass.
        QTest::newRow("two fees at the bound")
            << fees({{u"website_fee_tl"_s, bound}, {u"branding_software_fee_tl"_s, bound}})
            << false;
        QTest::newRow("two at the bound in two currencies")
            << fees({{u"website_fee_tl"_s, bound},
                     {u"branding_software_fee_tl"_s, bound},
                     {u"branding_software_fee_currency"_s, u"USD"_s}})
            << true;
        // Including the app later must not make the total pass the bound.
        QTest::newRow("an app not included at the bound")
            << fees({{u"website_fee_tl"_s, bound},
                     {u"branding_software_fee_tl"_s, 0},
                     {u"desktop_app_fee_tl"_s, bound}})
            << false;
    }
    void setupTotals_pastTheBound_failTheRecord()
    {
        QFETCH(QJsonObject, config);
        QFETCH(bool, read);
        bool decoded = true;
        // The refusal is turned into a bool so that rows expecting it and rows expecting success
        // share one comparison. An exception of another type isn't caught and fails the test.
        try {
            const auto model = WhiteLabelConfigModel::fromJson(config);
            // Fees of zero or more can't give a minus sign, so one in the text would mean that a
            // sum has overflowed.
            QVERIFY(!model.formatSetupTotals().contains(u'-'));
        } catch (const DecodeError&) {
            decoded = false;
        }
        QCOMPARE(decoded, read);
        // The same configuration is decoded again inside a tenant, because a refusal there has to
        // fail the whole tenant and not leave it with a missing or default configuration.
        bool tenantDecoded = true;
        try {
            readConsoleTenant(with(consoleTenant(), u"white_label_config"_s, config));
        } catch (const DecodeError&) {
            tenantDecoded = false;
        }
        QCOMPARE(tenantDecoded, read);
    }

    // A negative size is treated as unknown and becomes 0, so the text shows 0.0 KB and no
    // negative number.
    void mediaItem_negativeSize_readsAsNone()
    {
        const auto item = WhiteLabelMediaItemModel::fromJson(
            QJsonObject{{u"id"_s, u"m-1"_s}, {u"size_bytes"_s, -4900}});
        QCOMPARE(item.sizeBytes, qint64(0));
        QCOMPARE(console_labels::mediaSize(item.sizeBytes), u"0.0 KB"_s);
    }

    void totals_ofNothing_areZeroLira()
    {
        // With no amounts there is no currency to take, so the text falls back to lira. The second
        // argument is the number of decimals, and 0 drops the point as well.
        QCOMPARE(currency_amounts::formatTotals({}), u"0.00 ₺"_s);
        QCOMPARE(currency_amounts::formatTotals({}, 0), u"0 ₺"_s);
        // 129650 kuruş is 1296.50 lira, and the half is rounded up to 1297 when no decimals are
        // shown.
        QCOMPARE(
            currency_amounts::amountText(Money::fromKurus(129650), SaleCurrency::TryCurrency, 0),
            u"1297 ₺"_s);
        QCOMPARE(readConsoleTenant(consoleTenant()).formatOneTimeRemainingDebt(), u"0.00 ₺"_s);
    }

    void configuration_writesEveryKey_andTheOverrideOnlyWhenSet()
    {
        WhiteLabelConfigModel config;
        QJsonObject json = config.toJson();
        // The 31 keys are those of a configuration without an override. Empty values are counted
        // too, as custom_domain is written as null and not left out. A new key that is written in
        // every case has to raise this number.
        QCOMPARE(json.size(), 31);
        QVERIFY(!json.contains(u"setup_fee_override_tl"_s));
        QCOMPARE(json.value(u"website_fee_tl"_s), QJsonValue(20000));
        QCOMPARE(json.value(u"custom_domain"_s), QJsonValue(QJsonValue::Null));
        // 1250050 kuruş is 12500.50 lira, so the half lira shows that the amount is written in
        // lira without losing its kuruş.
        config.setupFeeOverrideTl = Money::fromKurus(1'250'050);
        json = config.toJson();
        QCOMPARE(json.value(u"setup_fee_override_tl"_s), QJsonValue(12500.5));
        // What is written reads back as the same configuration.
        QCOMPARE(WhiteLabelConfigModel::fromJson(json), config);
    }

    void configuration_copyWith_changesOnlyWhatIsGiven()
    {
        WhiteLabelConfigModel config;
        config.customBrandName = u"Eski"_s;
        config.customDomain = u"eski.example.com"_s;
        WhiteLabelConfigEdit edit;
        edit.customBrandName = std::optional<QString>(u"Yeni"_s);
        // Giving an empty value is not the same as giving nothing: this clears the domain, whereas
        // a field the edit doesn't mention, such as the website fee, keeps its old value.
        edit.customDomain = std::optional<QString>();
        edit.includeMobileApp = true;
        const WhiteLabelConfigModel copy = config.copyWith(edit);
        QCOMPARE(copy.customBrandName, std::optional<QString>(u"Yeni"_s));
        QCOMPARE(copy.customDomain, std::optional<QString>());
        QVERIFY(copy.includeMobileApp);
        QCOMPARE(copy.websiteFeeTl, config.websiteFeeTl);
        // The copy is a new configuration, and the one it was made from keeps its brand name.
        QCOMPARE(config.customBrandName, std::optional<QString>(u"Eski"_s));
    }

    // The word is looked for in the description and in the period, and one hit is enough.
    void partialPayments_areFoundInAnyCase_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("partial");
        QTest::newRow("lower case") << u"kısmi ödeme"_s << u""_s << true;
        QTest::newRow("Turkish upper case") << u"KISMİ ÖDEME"_s << u""_s << true;
        QTest::newRow("in the period") << u""_s << u"Mart 2026 (Kısmi)"_s << true;
        QTest::newRow("a whole payment") << u"Tam ödeme"_s << u"Mart 2026"_s << false;
    }
    void partialPayments_areFoundInAnyCase()
    {
        QFETCH(QString, description);
        QFETCH(QString, period);
        QFETCH(bool, partial);
        const auto payment = ManualPaymentRecordModel::fromJson(
            {{u"description"_s, description}, {u"period"_s, period}});
        QCOMPARE(payment.isPartial(), partial);
    }

    void creationResult_fillsWhatTheAnswerLeftOut()
    {
        // The answer is empty, so the tenant takes its defaults and the email comes from the
        // argument. That email is kept as given, with its leading space and capitals, so a caller
        // who wants it tidied has to do so beforehand.
        const auto result = TenantCreationResult::fromJson({}, u" Ali@X.com"_s, kConsoleRecordsNow);
        QCOMPARE(result.tenant.id, QString());
        QCOMPARE(result.tenant.unitQuota, 100);
        QCOMPARE(result.tenant.unitPriceTl, Money::fromKurus(1200));
        QCOMPARE(result.ownerEmail, u" Ali@X.com"_s);
        QCOMPARE(result.temporaryPassword, QString());
    }

    void lookups_findTheActivePlanAndTheLedger()
    {
        // Both plans are for the same fee item, and the completed one comes first, so a lookup
        // that took the first match would return p-old. The second plan has no status, which shows
        // that a missing one reads as active.
        const QJsonObject json =
            with(with(consoleTenant(), u"installment_plans"_s,
                      QJsonArray{QJsonObject{{u"id"_s, u"p-old"_s},
                                             {u"fee_item_code"_s, u"SETUP_FEE"_s},
                                             {u"status"_s, u"COMPLETED"_s}},
                                 QJsonObject{{u"id"_s, u"p-new"_s},
                                             {u"fee_item_code"_s, u"SETUP_FEE"_s}}}),
                 u"fee_item_ledgers"_s,
                 QJsonArray{QJsonObject{{u"fee_item_code"_s, u"ANNUAL_MAINTENANCE"_s},
                                        {u"remaining_amount"_s, u"15000.5"_s}}});
        const auto tenant = readConsoleTenant(json);
        QCOMPARE(tenant.activePlanForFeeItem(u"SETUP_FEE"_s)->id,
                 std::optional<QString>(u"p-new"_s));
        // Plans and ledgers are looked up separately: ANNUAL_MAINTENANCE has a ledger and no plan,
        // SETUP_FEE has plans and no ledger, and neither lookup may fill in for the other. The
        // ledger's "15000.5" is text and reads as 1500050 kuruş.
        QVERIFY(!tenant.activePlanForFeeItem(u"ANNUAL_MAINTENANCE"_s));
        QCOMPARE(tenant.ledgerForFeeItem(u"ANNUAL_MAINTENANCE"_s)->remainingAmount,
                 Money::fromKurus(1'500'050));
        QVERIFY(!tenant.ledgerForFeeItem(u"SETUP_FEE"_s));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated
// meta-object code has to be included below, after the class is complete. The name in that include
// follows the name of this source file and must change with it.
VELMORA_TEST(TestConsoleRecords)
#include "tst_console_records.moc"
