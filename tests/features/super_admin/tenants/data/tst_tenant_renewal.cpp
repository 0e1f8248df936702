/*
 * Checks the renewal rules of TenantAdminModel and the date texts console_labels makes from it,
 * without any service. Every renewal question gets the same fixed moment passed in, so the results
 * do not depend on the day of the run. A table covers both sides of each limit by kind of sale,
 * and the tests after it cover the choice of rule, a missing period end and the written dates.
 */
#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/domain/console_labels.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Ten in the morning, local time; the day began at local midnight.
const QDateTime kRenewalNow(QDate(2026, 3, 5), QTime(10, 0));
const QDateTime kRenewalMidnight(QDate(2026, 3, 5), QTime(0, 0));

// Builds a tenant whose period ends the given number of hours from the start of today, negative
// for the past. Without a number the period end stays unset.
TenantAdminModel renewalTenant(ServiceType service, BillingCycle cycle,
                               std::optional<qint64> endHoursFromMidnight)
{
    TenantAdminModel tenant;
    tenant.serviceType = service;
    tenant.billingCycle = cycle;
    if (endHoursFromMidnight)
        tenant.currentPeriodEnd = kRenewalMidnight.addSecs(*endHoursFromMidnight * 3600);
    return tenant;
}

} // namespace

// When a company's period renews: whole days from the start of today, due soon by its sale
// (7 days for SaaS monthly, 60 for yearly and white-label), overdue once a whole day has passed.
class TestTenantRenewal : public QObject {
    Q_OBJECT

private slots:
    // The enums travel as int columns and are turned back in the test. Ends lie an hour or more
    // past a day's edge, so a row does not hinge on the exact second of midnight.
    void renewal_dependsOnTheSaleAndTheDays_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<qint64>("endHours");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("dueSoon");
        QTest::addColumn<bool>("overdue");
        const int saas = int(ServiceType::Saas);
        const int whiteLabel = int(ServiceType::WhiteLabel);
        const int monthly = int(BillingCycle::Monthly);
        const int yearly = int(BillingCycle::Yearly);
        // 180 hours from midnight is 12 March at noon, seven whole days, the last count still due
        // soon for a monthly sale.
        QTest::newRow("SaaS monthly, 7 days")
            << saas << monthly << qint64(7 * 24 + 12) << 7 << true << false;
        QTest::newRow("SaaS monthly, 8 days")
            << saas << monthly << qint64(8 * 24 + 12) << 8 << false << false;
        // The end is 60 days and 1 hour from midnight but only 59 days and 15 hours from ten
        // o'clock, so counting from the current time would give 59.
        QTest::newRow("SaaS yearly, 60 days")
            << saas << yearly << qint64(60 * 24 + 1) << 60 << true << false;
        QTest::newRow("SaaS yearly, 61 days")
            << saas << yearly << qint64(61 * 24 + 1) << 61 << false << false;
        QTest::newRow("white-label monthly, 60 days")
            << whiteLabel << monthly << qint64(60 * 24 + 1) << 60 << true << false;
        QTest::newRow("white-label yearly, 61 days")
            << whiteLabel << yearly << qint64(61 * 24 + 1) << 61 << false << false;
        // A day and a half back counts as -1, since the part of a day is dropped towards zero. The
        // next row, 20 hours back, therefore gives 0 and is not overdue yet.
        QTest::newRow("36 hours before midnight")
            << saas << monthly << qint64(-36) << -1 << true << true;
        QTest::newRow("20 hours before midnight")
            << saas << monthly << qint64(-20) << 0 << true << false;
        QTest::newRow("20 hours after midnight")
            << saas << monthly << qint64(20) << 0 << true << false;
    }
    void renewal_dependsOnTheSaleAndTheDays()
    {
        QFETCH(int, service);
        QFETCH(int, cycle);
        QFETCH(qint64, endHours);
        QFETCH(int, days);
        QFETCH(bool, dueSoon);
        QFETCH(bool, overdue);
        const auto tenant =
            renewalTenant(ServiceType::Value(service), BillingCycle::Value(cycle), endHours);
        QCOMPARE(tenant.daysUntilRenewal(kRenewalNow), std::optional<int>(days));
        // The same days counted in the system's zone, as a pass over the whole list does.
        QCOMPARE(tenant.daysUntilRenewal(TenantAdminModel::inSystemZone(kRenewalNow)),
                 std::optional<int>(days));
        // The table only asks whether some rule says due soon; that the right one does so is
        // checked in the next test.
        const bool anyDueSoon = tenant.isSaasMonthlyDueSoon(kRenewalNow)
                                || tenant.isSaasYearlyDueSoon(kRenewalNow)
                                || tenant.isWhiteLabelAnnualDueSoon(kRenewalNow);
        QCOMPARE(anyDueSoon, dueSoon);
        QCOMPARE(tenant.isRenewalOverdue(kRenewalNow), overdue);
    }

    // Five days lie within the 7-day and the 60-day limit alike, so only the kind of sale can keep
    // the other two rules from answering.
    void renewal_onlyTheRuleOfTheSaleApplies()
    {
        const auto yearly = renewalTenant(ServiceType::Saas, BillingCycle::Yearly, 5 * 24);
        QVERIFY(!yearly.isSaasMonthlyDueSoon(kRenewalNow));
        QVERIFY(yearly.isSaasYearlyDueSoon(kRenewalNow));
        QVERIFY(!yearly.isWhiteLabelAnnualDueSoon(kRenewalNow));
    }

    // An unset end must not be read as zero days, which would count as due soon. The day count is
    // empty, both questions asked are answered no, and the label shows a text instead of a date.
    void renewal_withoutAPeriodEnd_waitsForTheFirstPayment()
    {
        const auto tenant = renewalTenant(ServiceType::Saas, BillingCycle::Monthly, std::nullopt);
        QCOMPARE(tenant.daysUntilRenewal(kRenewalNow), std::optional<int>());
        QVERIFY(!tenant.isSaasMonthlyDueSoon(kRenewalNow));
        QVERIFY(!tenant.isRenewalOverdue(kRenewalNow));
        QCOMPARE(console_labels::nextRenewal(tenant), u"İlk ödeme sonrası başlayacak"_s);
    }

    void dates_areWrittenWithTurkishMonthNames()
    {
        TenantAdminModel tenant;
        tenant.createdAt = QDateTime(QDate(2026, 3, 5), QTime(14, 7));
        // One minute before midnight still has to be written as the 31st, with no step into the
        // next day.
        tenant.currentPeriodEnd = QDateTime(QDate(2026, 8, 31), QTime(23, 59));
        QCOMPARE(console_labels::createdAt(tenant), u"5 Mart 2026, 14:07"_s);
        QCOMPARE(console_labels::startDay(tenant), u"5 Mart 2026"_s);
        QCOMPARE(console_labels::nextRenewal(tenant), u"31 Ağustos 2026"_s);
    }
};

VELMORA_TEST(TestTenantRenewal)
#include "tst_tenant_renewal.moc"
