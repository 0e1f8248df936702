/*
 * Checks how a list of companies becomes the overview's figures: counts, money kept apart by
 * currency, the active share, and the positions of companies that need attention. Companies are
 * built by company(), given amounts by overviewPriced and passed to PlatformOverviewFigures::of,
 * and money is mostly compared as formatted text, so the formatter is tested along with the sums.
 * The result of of() may hold no value, which is how totals past the bound are reported; tests
 * that expect figures call value() directly.
 */
#include "../../console_tenant_fixtures.h"
#include "features/super_admin/overview/domain/platform_overview_figures.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// Takes the company by value and returns the changed copy, so calls can be wrapped around
// company(). The monthly amount feeds the SaaS value and the period amount feeds the sum awaiting
// action. Both are in hundredths, 144000 being 1.440,00, and count in the currency given, whatever
// the field names say.
TenantAdminModel overviewPriced(TenantAdminModel tenant, qint64 monthlyKurus, qint64 periodKurus,
                                SaleCurrency::Value currency = SaleCurrency::TryCurrency)
{
    tenant.monthlyTotalTl = Money::fromKurus(monthlyKurus);
    tenant.calculatedTotalTl = Money::fromKurus(periodKurus);
    tenant.unitPriceCurrency = currency;
    return tenant;
}

// The figures hold positions and not companies, so they mean something only with the very list
// that was given to of(). Turning them into ids makes a failed comparison readable.
QStringList overviewIds(const QList<TenantAdminModel>& tenants, const QList<qsizetype>& positions)
{
    QStringList ids;
    for (qsizetype position : positions)
        ids.append(tenants.at(position).id);
    return ids;
}

} // namespace

// The overview's figures from the list of every company: counts by service and access, the units,
// the monthly SaaS value and the amount awaiting action per currency, the active share.
class TestPlatformOverviewFigures : public QObject {
    Q_OBJECT

private slots:
    void activeShare_roundsHalfAwayFromZero_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        // 12.5 is the case that tells the rounding rules apart: half away from zero gives 13,
        // while half to even would give 12.
        QTest::newRow("1 of 8: 12.5") << 1 << 8 << 13;
        // An empty list must give 0 and not divide by zero.
        QTest::newRow("none of none") << 0 << 0 << 0;
        QTest::newRow("all") << 4 << 4 << 100;
    }
    void activeShare_roundsHalfAwayFromZero()
    {
        QFETCH(int, active);
        QFETCH(int, total);
        QFETCH(int, percent);
        QList<TenantAdminModel> tenants;
        // The first companies up to the active count are active and the rest await payment, so the
        // share is exactly active / total.
        for (int i = 0; i < total; ++i)
            tenants.append(company(u"t-%1"_s.arg(i), i < active
                                                         ? TenantAccessStatus::Active
                                                         : TenantAccessStatus::PaymentPending));
        QCOMPARE(PlatformOverviewFigures::of(tenants).value().activePercent(), percent);
    }

    void attention_listsOverdueThenPendingThenSuspended_andAddsOnlyTheUnpaid()
    {
        // The input order differs from the expected one, so the result must come from sorting by
        // access. Each amount is distinct, which makes a wrongly added one visible in the total.
        const QList<TenantAdminModel> tenants = {
            overviewPriced(company(u"suspended"_s, TenantAccessStatus::ManuallySuspended), 0,
                           99900),
            overviewPriced(company(u"pending"_s, TenantAccessStatus::PaymentPending), 0, 120000),
            overviewPriced(company(u"active"_s, TenantAccessStatus::Active), 0, 50000),
            overviewPriced(company(u"overdue"_s, TenantAccessStatus::PaymentOverdue), 0, 30000),
        };
        const auto figures = PlatformOverviewFigures::of(tenants).value();
        QCOMPARE(overviewIds(tenants, figures.attention),
                 (QStringList{u"overdue"_s, u"pending"_s, u"suspended"_s}));
        // 1.200,00 pending plus 300,00 overdue. The suspended company is listed but its 999,00 is
        // not added, and the active one is neither listed nor added.
        QCOMPARE(overviewMoneyText(figures.attentionAmount), u"₺1.500,00"_s);
        QCOMPARE(figures.suspendedCount + figures.overdueCount, 2);
    }

    void saasValue_countsOnlyActiveSaas_perCurrency()
    {
        const QList<TenantAdminModel> tenants = {
            overviewPriced(company(u"saas-try"_s, TenantAccessStatus::Active), 144000, 0),
            overviewPriced(company(u"saas-usd"_s, TenantAccessStatus::Active), 120000, 0,
                           SaleCurrency::Usd),
            overviewPriced(
                company(u"white-label"_s, TenantAccessStatus::Active, ServiceType::WhiteLabel),
                450000, 0),
            overviewPriced(company(u"pending-saas"_s, TenantAccessStatus::PaymentPending), 72000,
                           72000),
        };
        const auto figures = PlatformOverviewFigures::of(tenants).value();
        // The two currencies stand side by side and are never summed. The white-label 4.500,00 and
        // the pending company's 720,00 are left out.
        QCOMPARE(overviewMoneyText(figures.activeMonthlySaasValue), u"₺1.440,00 + $1.200,00"_s);
        // The service counts ignore access, so the pending company is counted here although its
        // money is not.
        QCOMPARE(figures.saasCount, 3);
        QCOMPARE(figures.whiteLabelCount, 1);
    }

    void totals_pastTheBound_giveNoFigures_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        const int active = int(TenantAccessStatus::Active);
        const int overdue = int(TenantAccessStatus::PaymentOverdue);
        const int suspended = int(TenantAccessStatus::ManuallySuspended);
        // 9,224 amounts at the bound pass the edge of a qint64; two already pass the bound.
        QTest::newRow("9224 active at the bound") << active << 9224 << false;
        QTest::newRow("2 overdue at the bound") << overdue << 2 << false;
        // A single amount exactly at the bound is still allowed; only going past it removes the
        // figures.
        QTest::newRow("1 active at the bound") << active << 1 << true;
        // Suspended companies enter neither total, so even this many amounts at the bound cannot
        // push one past it.
        QTest::newRow("suspended ones are not added") << suspended << 9224 << true;
    }
    void totals_pastTheBound_giveNoFigures()
    {
        QFETCH(int, access);
        QFETCH(int, count);
        QFETCH(bool, shown);
        QList<TenantAdminModel> tenants;
        for (int i = 0; i < count; ++i)
            tenants.append(
                overviewPriced(company(u"t-%1"_s.arg(i), TenantAccessStatus::Value(access)),
                               Money::kLimitKurus, Money::kLimitKurus));
        const auto figures = PlatformOverviewFigures::of(tenants);
        QCOMPARE(figures.has_value(), shown);
        // A sum that wrapped around a qint64 would turn negative, so a minus sign in the text
        // would give it away.
        if (figures)
            QVERIFY(!overviewMoneyText(figures->activeMonthlySaasValue).contains(u'-'));
    }

    void emptyList_givesZeros()
    {
        const auto figures = PlatformOverviewFigures::of({}).value();
        QCOMPARE(figures.total, 0);
        QCOMPARE(figures.managedUnits, 0);
        QCOMPARE(figures.activePercent(), 0);
        // The share is a plain 0.0 for an empty list, where 0 / 0 in floating point would be NaN.
        QCOMPARE(figures.activeShare(), 0.0);
        // With no amount in any currency the text is still a zero in lira, not an empty string.
        QCOMPARE(overviewMoneyText(figures.activeMonthlySaasValue), u"₺0,00"_s);
        QVERIFY(figures.attention.isEmpty());
    }

    void amounts_carryTheirOwnSign_data()
    {
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<int>("currency");
        QTest::addColumn<QString>("text");
        QTest::newRow("lira") << qint64(1296000) << int(SaleCurrency::TryCurrency)
                              << u"₺12.960,00"_s;
        QTest::newRow("euro") << qint64(5000) << int(SaleCurrency::Eur) << u"€50,00"_s;
        // The minus stands before the currency sign, not between the sign and the digits.
        QTest::newRow("negative dollars")
            << qint64(-1200) << int(SaleCurrency::Usd) << u"-$12,00"_s;
    }
    void amounts_carryTheirOwnSign()
    {
        QFETCH(qint64, kurus);
        QFETCH(int, currency);
        QFETCH(QString, text);
        QCOMPARE(overviewAmountText(Money::fromKurus(kurus), SaleCurrency::Value(currency)), text);
    }
};

VELMORA_TEST(TestPlatformOverviewFigures)
#include "tst_platform_overview_figures.moc"
