/*
 * Checks how the form input of a white-label sale becomes its live summary and the configuration
 * that is sent. Both tests start from a default-built input, change a few fields and compare the
 * result, so the expected numbers rest on the defaults: website 20000, branding 25000 and mobile
 * 15000 lira for the setup, and 15000 a year for maintenance. The two readings treat an unreadable
 * amount differently: the summary counts it as 0, while the configuration falls back to the menu's
 * price.
 */
#include "features/super_admin/tenants/domain/white_label_sale.h"
#include "test_registry.h"

#include <functional>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using WhiteLabelSaleChange = std::function<void(WhiteLabelSaleInput&)>;
// QtTest stores table values by their meta type, so the function type is declared here before
// addColumn and QFETCH carry a change through the table.
Q_DECLARE_METATYPE(WhiteLabelSaleChange)

// The white-label price menu of the create form: its live summary per currency and the
// configuration the sale sends.
class TestWhiteLabelSale : public QObject {
    Q_OBJECT

private slots:
    // Rows wrap their lambda in WhiteLabelSaleChange because the table checks a value against its
    // column's type, and a bare lambda has a type of its own. An empty oneTime stands for a
    // summary without that line.
    void summary_addsFeesPerCurrency_data()
    {
        QTest::addColumn<WhiteLabelSaleChange>("change");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("oneTime");
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("maintenance");
        // 20000 + 25000 + 15000 = 60000. The desktop app is left out by default and adds its 10000
        // in a later row.
        QTest::newRow("defaults: website, branding and mobile")
            << WhiteLabelSaleChange([](WhiteLabelSaleInput&) {}) << u"60000.00 ₺"_s << QString()
            << u"0.00 ₺ / ay"_s << u"15000.00 ₺ / yıl"_s;
        QTest::newRow("branding in USD stays apart, lira first")
            << WhiteLabelSaleChange([](WhiteLabelSaleInput& in) {
                   in.branding.currency = SaleCurrency::Usd;
                   in.includeMobileApp = false;
               })
            << u"20000.00 ₺ + 25000.00 $"_s << QString() << u"0.00 ₺ / ay"_s
            << u"15000.00 ₺ / yıl"_s;
        // With no fee left, the total is still written as a lira amount and not as an empty text.
        // Both "0" and "0,00" read as zero.
        QTest::newRow("apps off and fees 0: an empty lira total")
            << WhiteLabelSaleChange([](WhiteLabelSaleInput& in) {
                   in.includeMobileApp = false;
                   in.website.amount = u"0"_s;
                   in.branding.amount = u"0,00"_s;
               })
            << u"0.00 ₺"_s << QString() << u"0.00 ₺ / ay"_s << u"15000.00 ₺ / yıl"_s;
        QTest::newRow("desktop included adds under its currency")
            << WhiteLabelSaleChange([](WhiteLabelSaleInput& in) {
                   in.includeDesktopApp = true;
                   in.desktop.currency = SaleCurrency::Eur;
               })
            << u"60000.00 ₺ + 10000.00 €"_s << QString() << u"0.00 ₺ / ay"_s
            << u"15000.00 ₺ / yıl"_s;
        // The one-time line repeats the setup total and adds the other services under their
        // currency. The dot groups thousands and the comma marks decimals, so 1.250,50 is shown as
        // 1250.50.
        QTest::newRow("other services above 0 make the one-time line")
            << WhiteLabelSaleChange([](WhiteLabelSaleInput& in) {
                   in.includeOtherServices = true;
                   in.otherServices = {u"1.250,50"_s, SaleCurrency::Usd};
               })
            << u"60000.00 ₺"_s << u"60000.00 ₺ + 1250.50 $"_s << u"0.00 ₺ / ay"_s
            << u"15000.00 ₺ / yıl"_s;
        QTest::newRow("other services typed but not included")
            << WhiteLabelSaleChange(
                   [](WhiteLabelSaleInput& in) { in.otherServices.amount = u"5.000"_s; })
            << u"60000.00 ₺"_s << QString() << u"0.00 ₺ / ay"_s << u"15000.00 ₺ / yıl"_s;
        // The mobile app is still included, but its "abc" adds nothing: 20000 + 25000 = 45000.
        QTest::newRow("unreadable fees count 0, monthly and maintenance in their currency")
            << WhiteLabelSaleChange([](WhiteLabelSaleInput& in) {
                   in.mobile.amount = u"abc"_s;
                   in.monthly = {u"2.500,00"_s, SaleCurrency::Eur};
                   in.maintenance = {u""_s, SaleCurrency::Usd};
               })
            << u"45000.00 ₺"_s << QString() << u"2500.00 € / ay"_s << u"0.00 $ / yıl"_s;
    }
    void summary_addsFeesPerCurrency()
    {
        QFETCH(WhiteLabelSaleChange, change);
        QFETCH(QString, setup);
        QFETCH(QString, oneTime);
        QFETCH(QString, monthly);
        QFETCH(QString, maintenance);
        WhiteLabelSaleInput input;
        change(input);
        const WhiteLabelSaleSummary summary = WhiteLabelSaleSummary::of(input);
        QCOMPARE(summary.setupTotals, setup);
        QCOMPARE(summary.oneTimeTotals.value_or(QString()), oneTime);
        // value_or turns a missing line into an empty text, so the comparison before this one
        // would also accept a line that is present but empty.
        QCOMPARE(summary.oneTimeTotals.has_value(), !oneTime.isEmpty());
        QCOMPARE(summary.monthly, monthly);
        QCOMPARE(summary.maintenance, maintenance);
    }

    void config_carriesTheMenuWithItsFallbacks()
    {
        WhiteLabelSaleInput input;
        input.website.amount = u"x"_s;             // unreadable: the menu's 20000
        input.mobile = {u""_s, SaleCurrency::Usd}; // unreadable: 15000, kept though sent
        input.includeMobileApp = false;
        input.desktop.amount = u"12.500,00"_s; // sent though not included
        input.otherServices.amount = u"3.000"_s;
        input.monthly = {u"1.500,00"_s, SaleCurrency::Eur};
        input.customBrandName = u"  Marmara Pro  "_s;
        input.customDomain = u"   "_s;
        const WhiteLabelConfigModel config = white_label_sale::configOf(input);
        // Money is compared in kurus, a hundredth of a lira: 2'000'000 is 20000.00.
        QCOMPARE(config.websiteFeeTl, Money::fromKurus(2'000'000));
        QCOMPARE(config.brandingSoftwareFeeTl, Money::fromKurus(2'500'000));
        QCOMPARE(config.includeMobileApp, false);
        QCOMPARE(config.mobileAppFeeTl, Money::fromKurus(1'500'000));
        // The fallback replaces the unreadable amount alone; the chosen currency stays with it.
        QCOMPARE(config.mobileAppFeeCurrency, SaleCurrency(SaleCurrency::Usd));
        QCOMPARE(config.includeDesktopApp, false);
        QCOMPARE(config.desktopAppFeeTl, Money::fromKurus(1'250'000));
        QCOMPARE(config.otherServicesFeeTl, Money()); // not included: 0
        QCOMPARE(config.annualMaintenanceFeeTl, Money::fromKurus(1'500'000));
        QCOMPARE(config.monthlySubscriptionFeeTl, Money::fromKurus(150'000));
        QCOMPARE(config.monthlySubscriptionFeeCurrency, SaleCurrency(SaleCurrency::Eur));
        // The brand name loses its outer blanks, and a domain of blanks alone becomes no value
        // instead of an empty text.
        QCOMPARE(config.customBrandName, std::optional<QString>(u"Marmara Pro"_s));
        QCOMPARE(config.customDomain, std::optional<QString>());
        QVERIFY(!config.setupFeePaid && !config.annualMaintenancePaid
                && !config.monthlySubscriptionPaid && !config.otherServicesPaid);
        QVERIFY(!config.setupFeeOverrideTl && !config.customPrimaryColor
                && !config.otherServicesDescription && !config.logoMediaId);

        // The 3.000 typed above is untouched, so turning the flag on shows that the earlier 0 came
        // from the flag and not from the text.
        input.includeOtherServices = true;
        QCOMPARE(white_label_sale::configOf(input).otherServicesFeeTl, Money::fromKurus(300'000));
    }
};

VELMORA_GUILESS_TEST(TestWhiteLabelSale)
#include "tst_white_label_sale.moc"
