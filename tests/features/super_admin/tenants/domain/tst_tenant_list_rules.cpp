/*
 * Checks which companies pass the tab, search and status filters, the figures summed over a list,
 * and the renewal text and tone for a given moment. The current time is always passed in, so the
 * results do not hang on the day the tests run. The filter checks share four fixed companies and
 * turn the returned positions back into ids; the other checks alter those companies or build a
 * single one. The last check also sets the machine's time zone, because renewal days are counted
 * on the local calendar.
 */
#include "../../console_tenant_fixtures.h"
#include "features/super_admin/tenants/domain/tenant_list_rules.h"
#include "machine_zone.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::console_fixtures;
using namespace Qt::StringLiterals;

namespace {

// Local time, and deliberately usable as a trap at 10:00: midnight five days on is only 4 days and
// 14 hours away, yet has to read as five days.
const QDateTime kListRulesNow(QDate(2026, 3, 5), QTime(10, 0));

// Local midnight of the day that many days from the fixed now: 30 gives 4 April 2026, -3 gives 2
// March. The shift is made on the date, not in hours, so a clock change cannot move it off
// midnight.
QDateTime listRulesDaysOn(int days)
{
    return QDateTime(kListRulesNow.date().addDays(days), QTime(0, 0));
}

// Four companies: a SaaS yearly one due in 30 days, a SaaS monthly one past its end, a
// white-label one and a suspended SaaS monthly one.
QList<TenantAdminModel> listRulesCompanies()
{
    auto marmara = company(u"t-marmara"_s, TenantAccessStatus::Active);
    marmara.name = u"Marmara Yönetim A.Ş."_s;
    marmara.billingCycle = BillingCycle::Yearly;
    // The yearly due filter has to take this company, so its window reaches at least 30 days.
    marmara.currentPeriodEnd = listRulesDaysOn(30);
    OwnerSummaryModel owner;
    owner.fullName = u"Ayşe Yılmaz"_s;
    // Mixed case in the stored value, so the e-mail search passes only if both sides are folded.
    owner.email = u"Yonetim@Velmora.test"_s;
    owner.phoneNumber = u"+90 532 111 22 33"_s;
    marmara.owner = owner;

    auto anadolu = company(u"t-anadolu"_s, TenantAccessStatus::PaymentOverdue);
    anadolu.name = u"Anadolu Site Yönetimi"_s;
    anadolu.currentPeriodEnd = listRulesDaysOn(-3);

    // The service type is given here only; the other three rely on the fixture's default, which
    // the SaaS tab row expects to be SaaS.
    auto ege = company(u"t-ege"_s, TenantAccessStatus::Active, ServiceType::WhiteLabel);
    ege.name = u"Ege Profesyonel"_s;
    ege.customBrandName = u"EgeSakin"_s;
    ege.customDomain = u"portal.egeprofesyonel.com.tr"_s;
    // Ten days further out than the yearly company and still expected under the maintenance
    // filter.
    ege.currentPeriodEnd = listRulesDaysOn(40);

    auto trakya = company(u"t-trakya"_s, TenantAccessStatus::ManuallySuspended);
    trakya.name = u"Trakya Yönetim"_s;
    return {marmara, anadolu, ege, trakya};
}

// Ids of the companies that pass, in the order of the returned positions. QCOMPARE on the result
// therefore checks the order as well as the choice.
QStringList listRulesShown(const TenantListFilter& filter)
{
    // The positions are indexes into this list, so the same list must be used to look up the ids.
    const QList<TenantAdminModel> companies = listRulesCompanies();
    QStringList ids;
    for (qsizetype position : tenant_list_rules::passingPositions(companies, filter, kListRulesNow))
        ids.append(companies.at(position).id);
    return ids;
}

} // namespace

// Which companies the list shows for a tab, a search and a status filter together, and the
// texts and tones of a card's renewal and quota.
class TestTenantListRules : public QObject {
    Q_OBJECT

private slots:
    void filters_combineTabSearchAndStatus_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("shown");
        // Same order as the company list, since the comparison is sensitive to order.
        const QStringList all{u"t-marmara"_s, u"t-anadolu"_s, u"t-ege"_s, u"t-trakya"_s};
        QTest::newRow("everything") << u"ALL"_s << u""_s << u"ALL"_s << all;
        QTest::newRow("SaaS tab") << u"SAAS"_s << u""_s << u"ALL"_s
                                  << QStringList{u"t-marmara"_s, u"t-anadolu"_s, u"t-trakya"_s};
        QTest::newRow("white-label tab")
            << u"WHITE_LABEL"_s << u""_s << u"ALL"_s << QStringList{u"t-ege"_s};
        // The filters narrow each other: the yearly company is due but is not white-label, so
        // nothing is left.
        QTest::newRow("yearly due under the white-label tab")
            << u"WHITE_LABEL"_s << u""_s << u"SAAS_YEARLY_DUE"_s << QStringList();
        QTest::newRow("yearly due")
            << u"ALL"_s << u""_s << u"SAAS_YEARLY_DUE"_s << QStringList{u"t-marmara"_s};
        // A period that ended is due soon as well as overdue.
        QTest::newRow("monthly due")
            << u"ALL"_s << u""_s << u"SAAS_MONTHLY_DUE"_s << QStringList{u"t-anadolu"_s};
        QTest::newRow("white-label maintenance due")
            << u"ALL"_s << u""_s << u"WL_ANNUAL_DUE"_s << QStringList{u"t-ege"_s};
        QTest::newRow("locked: suspended and overdue")
            << u"ALL"_s << u""_s << u"LOCKED"_s << QStringList{u"t-anadolu"_s, u"t-trakya"_s};
        QTest::newRow("only active")
            << u"ALL"_s << u""_s << u"ACTIVE"_s << QStringList{u"t-marmara"_s, u"t-ege"_s};
        QTest::newRow("pending: none") << u"ALL"_s << u""_s << u"PENDING"_s << QStringList();
        QTest::newRow("upper-case name")
            << u"ALL"_s << u"MARMARA"_s << u"ALL"_s << QStringList{u"t-marmara"_s};
        QTest::newRow("owner e-mail in any case")
            << u"ALL"_s << u"yonetim@VELMORA"_s << u"ALL"_s << QStringList{u"t-marmara"_s};
        QTest::newRow("owner name")
            << u"ALL"_s << u"ayşe"_s << u"ALL"_s << QStringList{u"t-marmara"_s};
        QTest::newRow("brand") << u"ALL"_s << u"egesakin"_s << u"ALL"_s << QStringList{u"t-ege"_s};
        QTest::newRow("domain") << u"ALL"_s << u"PORTAL.EGE"_s << u"ALL"_s
                                << QStringList{u"t-ege"_s};
        QTest::newRow("phone as stored")
            << u"ALL"_s << u"532 111"_s << u"ALL"_s << QStringList{u"t-marmara"_s};
        // The number is searched as stored text, and "532111" does not occur in "+90 532 111 22
        // 33".
        QTest::newRow("phone without its blanks")
            << u"ALL"_s << u"532111"_s << u"ALL"_s << QStringList();
        QTest::newRow("search and tab")
            << u"WHITE_LABEL"_s << u"marmara"_s << u"ALL"_s << QStringList();
        // The search alone matches three names; the status then drops the active Marmara company.
        QTest::newRow("search and status") << u"ALL"_s << u"yönetim"_s << u"LOCKED"_s
                                           << QStringList{u"t-anadolu"_s, u"t-trakya"_s};
    }
    void filters_combineTabSearchAndStatus()
    {
        QFETCH(QString, tab);
        QFETCH(QString, search);
        QFETCH(QString, status);
        QFETCH(QStringList, shown);
        // Designated initializers must follow the order in which the struct declares its members.
        QCOMPARE(listRulesShown({.serviceTab = tab, .searchQuery = search, .statusFilter = status}),
                 shown);
    }

    void figures_countOverTheWholeList()
    {
        // Three SaaS companies get figures: 90 of 100, 120 of 100 and 5 of 0. The white-label one
        // must stay out of the SaaS sums.
        auto tenants = listRulesCompanies();
        tenants[0].usedUnits = 90;
        tenants[0].unitQuota = 100;
        tenants[1].usedUnits = 120;
        tenants[1].unitQuota = 100;
        tenants[3].unitQuota = 0;
        tenants[3].usedUnits = 5;
        const auto figures = TenantListFigures::of(tenants, kListRulesNow);
        QCOMPARE(figures.saasCount, 3);
        QCOMPARE(figures.whiteLabelCount, 1);
        // 90 + 120 + 5: units used under a quota of 0 still count in the sum.
        QCOMPARE(figures.saasUsedUnits, 215);
        QCOMPARE(figures.saasQuota, 200);
        // 215 of 200 is 107.5 %, rounded up to 108 and not capped at 100.
        QCOMPARE(figures.quotaPercent, 108);
        QCOMPARE(figures.saasNearQuota, 2); // 90 of 100 and 120 of 100; quota 0 counts as 0 %
        QCOMPARE(figures.saasMonthlyDue, 1);
        QCOMPARE(figures.saasYearlyDue, 1);
        QCOMPARE(figures.whiteLabelAnnualDue, 1);
    }

    void figures_fromAnswersGoneWrong_neverWrapNorGoNegative_data()
    {
        // Raw JSON values, so a row can hold a number, a text or a double beyond the integer
        // range.
        QTest::addColumn<QJsonValue>("used");
        QTest::addColumn<QJsonValue>("quota");
        QTest::addColumn<qint64>("usedRead");
        QTest::addColumn<int>("percent");
        // The plain percentage would be 214748364700, too large for an int; 9999 is the ceiling
        // expected instead.
        QTest::newRow("INT_MAX units over a quota of 1")
            << QJsonValue(2147483647) << QJsonValue(1) << qint64(2147483647) << 9999;
        QTest::newRow("negative units read as none")
            << QJsonValue(-5) << QJsonValue(100) << qint64(0) << 0;
        QTest::newRow("negative units as text read as none")
            << QJsonValue(u" -5 "_s) << QJsonValue(100) << qint64(0) << 0;
        // The fallback is 100 and not 0, so 50 units come out as 50 %.
        QTest::newRow("negative quota reads as its default 100")
            << QJsonValue(50) << QJsonValue(-100) << qint64(50) << 50;
        // Converting a double this large straight to an integer is undefined in C++, so it has to
        // be caught before the cast.
        QTest::newRow("units of 1e308 read as none")
            << QJsonValue(1e308) << QJsonValue(10) << qint64(0) << 0;
    }
    void figures_fromAnswersGoneWrong_neverWrapNorGoNegative()
    {
        QFETCH(QJsonValue, used);
        QFETCH(QJsonValue, quota);
        QFETCH(qint64, usedRead);
        QFETCH(int, percent);
        // Built through fromJson because the repair of bad numbers happens while reading; setting
        // the fields directly would skip it.
        const auto tenant = TenantAdminModel::fromJson(
            companyJson(u"t-1"_s, {{u"used_units"_s, used}, {u"unit_quota"_s, quota}}),
            kListRulesNow);
        const auto figures = TenantListFigures::of({tenant}, kListRulesNow);
        QCOMPARE(figures.saasUsedUnits, usedRead);
        QCOMPARE(figures.quotaPercent, percent);
        QVERIFY(tenant_list_rules::quotaRatio(tenant) >= 0.0);
    }

    // A quota of 0 must not be divided by: 40 units over 0 would be infinite, while the list
    // expects 0 % and a company that is not near its quota.
    void figures_withoutQuota_areZero()
    {
        auto tenant = company(u"t-1"_s, TenantAccessStatus::Active);
        tenant.unitQuota = 0;
        tenant.usedUnits = 40;
        const auto figures = TenantListFigures::of({tenant}, kListRulesNow);
        QCOMPARE(figures.quotaPercent, 0);
        QCOMPARE(figures.saasNearQuota, 0);
        QCOMPARE(tenant_list_rules::quotaRatio(tenant), 0.0);
    }

    void renewal_readsAndTones_data()
    {
        QTest::addColumn<int>("endDays"); // 999: no period end
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::newRow("3 days late")
            << -3 << u"3 Gün Gecikti"_s << int(tenant_list_rules::RenewalTone::Overdue);
        // Five days is already DueSoon while 20 is still Fine, so the tone changes somewhere in
        // between.
        QTest::newRow("5 days left")
            << 5 << u"5 Gün Kaldı"_s << int(tenant_list_rules::RenewalTone::DueSoon);
        QTest::newRow("20 days left")
            << 20 << u"20 Gün Kaldı"_s << int(tenant_list_rules::RenewalTone::Fine);
        QTest::newRow("no period end")
            << 999 << u"İlk ödeme bekleniyor"_s << int(tenant_list_rules::RenewalTone::Fine);
    }
    void renewal_readsAndTones()
    {
        QFETCH(int, endDays);
        QFETCH(QString, text);
        QFETCH(int, tone);
        auto tenant = company(u"t-1"_s, TenantAccessStatus::Active);
        // For 999 the field is left alone, which relies on the fixture giving no period end.
        if (endDays != 999)
            tenant.currentPeriodEnd = listRulesDaysOn(endDays);
        QCOMPARE(tenant_list_rules::renewalText(tenant, kListRulesNow), text);
        QCOMPARE(int(tenant_list_rules::renewalTone(tenant, kListRulesNow)), tone);
    }

    // The days left are days of the computer's calendar: a day the clocks moved on (Los
    // Angeles, 8 March and 1 November 2026) still counts as one; the instants come as the
    // service sends them, in UTC.
    void renewal_countsTheLocalCalendarsDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("periodEnd");
        QTest::addColumn<QString>("text");
        const QByteArray losAngeles("America/Los_Angeles");
        // Istanbul is three hours ahead of UTC: now is 10:00 on 5 March and the end is midnight of
        // 10 March. Counting UTC dates, 5 to 9 March, would give four.
        QTest::newRow("Istanbul, five days")
            << QByteArray(kIstanbulMachineZone) << u"2026-03-05T07:00:00Z"_s
            << u"2026-03-09T21:00:00Z"_s << u"5 Gün Kaldı"_s;
        // From midnight of 5 March to midnight of 10 March only 119 hours pass, because one is
        // skipped. Dividing by 24 and dropping the rest would give four.
        QTest::newRow("Los Angeles, five days over the spring change")
            << losAngeles << u"2026-03-05T18:00:00Z"_s << u"2026-03-10T07:00:00Z"_s
            << u"5 Gün Kaldı"_s;
        QTest::newRow("Los Angeles, the day of the spring change")
            << losAngeles << u"2026-03-08T18:00:00Z"_s << u"2026-03-10T07:00:00Z"_s
            << u"2 Gün Kaldı"_s;
        // The repeated hour makes this span 97 hours; rounding up to whole days would give five.
        QTest::newRow("Los Angeles, four days over the autumn change")
            << losAngeles << u"2026-10-30T17:00:00Z"_s << u"2026-11-03T08:00:00Z"_s
            << u"4 Gün Kaldı"_s;
        // The end is noon on 7 March in local time. By the wall clock that is a day and a half
        // before midnight of 9 March, and the half is dropped, so one day late although the dates
        // are two apart.
        QTest::newRow("Los Angeles, ended 36 hours before today's midnight")
            << losAngeles << u"2026-03-09T17:00:00Z"_s << u"2026-03-07T20:00:00Z"_s
            << u"1 Gün Gecikti"_s;
        // The end is 04:00 on 8 March in local time. Less than a full day is dropped to 0, which
        // reads as days left and not as late.
        QTest::newRow("Los Angeles, ended 20 hours before today's midnight")
            << losAngeles << u"2026-03-09T17:00:00Z"_s << u"2026-03-08T11:00:00Z"_s
            << u"0 Gün Kaldı"_s;
        // Fourteen hours ahead of UTC, both instants fall on 5 March, at 10:00 and 13:00. The part
        // of a day left must not round up to one.
        QTest::newRow("Kiritimati, the renewal day")
            << QByteArray("Pacific/Kiritimati") << u"2026-03-04T20:00:00Z"_s
            << u"2026-03-04T23:00:00Z"_s << u"0 Gün Kaldı"_s;
    }
    void renewal_countsTheLocalCalendarsDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, now);
        QFETCH(QString, periodEnd);
        QFETCH(QString, text);
        // The zone has to be in force before the UTC instants are turned into local days, so this
        // object comes first and is named to live until the row ends.
        const MachineZone machine(zone.constData());
        auto tenant = company(u"t-1"_s, TenantAccessStatus::Active);
        // The trailing Z makes Qt::ISODate yield a UTC time; turning it into a local day is left
        // to the rule under test.
        tenant.currentPeriodEnd = QDateTime::fromString(periodEnd, Qt::ISODate);
        QCOMPARE(tenant_list_rules::renewalText(tenant, QDateTime::fromString(now, Qt::ISODate)),
                 text);
    }
};

VELMORA_TEST(TestTenantListRules)
#include "tst_tenant_list_rules.moc"
