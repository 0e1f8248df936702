/*
 * Checks the pure rules behind the finance screens: period bounds, change lines, section layout,
 * trend bar sizes, aging buckets and the Turkish texts. There is no fixture, client or state
 * shared between tests; each builds its models by hand, calls a free function and compares the
 * result. Most rules are table-driven, with a _data slot that supplies rows to the slot of the
 * same name. The scale and width tests cover two halves of one calculation, since a bar's width is
 * its value measured against the scale.
 */
#include "features/tenant/finance/domain/finance_rules.h"
#include "test_registry.h"
#include "test_values.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using OptionalChange = std::optional<double>;
using Tone = MetricChangeLine::Tone;

// Lets MetricChangeLine be used as a test data column. The macro has to stand at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(MetricChangeLine)

namespace {

using namespace velmora::test_values;

// Amounts are in hundredths of a lira: 3770000 is shown as ₺37.700,00. The month is the same for
// every call, so results can differ only through the four amounts, given in the order revenue,
// expense, charge, collection.
FinanceMonthlyTrendModel month(qint64 revenue, qint64 expense, qint64 charge, qint64 collection)
{
    FinanceMonthlyTrendModel trend;
    trend.month = QDateTime(QDate(2026, 11, 1), QTime(0, 0), QTimeZone::utc());
    trend.companyAccruedRevenue = lira(revenue);
    trend.companyExpense = lira(expense);
    trend.propertyCharge = lira(charge);
    trend.propertyCollection = lira(collection);
    return trend;
}

} // namespace

class TestFinanceRules : public QObject {
    Q_OBJECT

private slots:
    // The rows place today in the middle, at the end and at the start of its month; the result
    // must not depend on where in the month it falls.
    void monthOf_runsFromTheFirstToTheLastDayOfTheMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("leap February")
            << QDate(2028, 2, 15) << QDate(2028, 2, 1) << QDate(2028, 2, 29);
        QTest::newRow("common February")
            << QDate(2026, 2, 28) << QDate(2026, 2, 1) << QDate(2026, 2, 28);
        // Guards against finding the last day by way of the next month and ending up in January of
        // the wrong year.
        QTest::newRow("December stays in its year")
            << QDate(2026, 12, 31) << QDate(2026, 12, 1) << QDate(2026, 12, 31);
        QTest::newRow("a 30-day month")
            << QDate(2026, 4, 1) << QDate(2026, 4, 1) << QDate(2026, 4, 30);
    }
    void monthOf_runsFromTheFirstToTheLastDayOfTheMonth()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QCOMPARE(monthOf(today), (DateRange{first, last}));
    }

    void metricChangeLine_data()
    {
        QTest::addColumn<OptionalChange>("change");
        QTest::addColumn<bool>("lowerIsBetter");
        QTest::addColumn<MetricChangeLine>("expected");
        // The sign is left out of the text because the icon already gives the direction: -12.34
        // becomes trending_down with %12.3, rounded to one decimal.
        QTest::newRow("an expense that fell is good news")
            << OptionalChange(-12.34) << true
            << MetricChangeLine{u"trending_down"_s, u"%12.3 · Önceki: ₺1.200,00"_s,
                                Tone::Favourable};
        QTest::newRow("revenue that fell is bad news")
            << OptionalChange(-12.34) << false
            << MetricChangeLine{u"trending_down"_s, u"%12.3 · Önceki: ₺1.200,00"_s,
                                Tone::Unfavourable};
        QTest::newRow("revenue that rose")
            << OptionalChange(25.06) << false
            << MetricChangeLine{u"trending_up"_s, u"%25.1 · Önceki: ₺1.200,00"_s, Tone::Favourable};
        QTest::newRow("no change counts as a rise")
            << OptionalChange(0.0) << false
            << MetricChangeLine{u"trending_up"_s, u"%0.0 · Önceki: ₺1.200,00"_s, Tone::Favourable};
        // Zero takes the rising icon in both cases, so where less is better it is toned like a
        // rise, as Unfavourable.
        QTest::newRow("no change of an expense is not good news")
            << OptionalChange(0.0) << true
            << MetricChangeLine{u"trending_up"_s, u"%0.0 · Önceki: ₺1.200,00"_s,
                                Tone::Unfavourable};
        // The percentage has a decimal point and no thousands separator, whereas the amount beside
        // it uses Turkish grouping.
        QTest::newRow("large change without grouping")
            << OptionalChange(1234.56) << false
            << MetricChangeLine{u"trending_up"_s, u"%1234.6 · Önceki: ₺1.200,00"_s,
                                Tone::Favourable};
        // The boundary itself is still exact: 9999.9 has no plus sign, which only the capped rows
        // below carry.
        QTest::newRow("the largest change shown whole")
            << OptionalChange(9999.9) << false
            << MetricChangeLine{u"trending_up"_s, u"%9999.9 · Önceki: ₺1.200,00"_s,
                                Tone::Favourable};
        // Printed in full, 1e308 would run to more than three hundred digits and break the card's
        // line.
        QTest::newRow("a change beyond any real one is capped")
            << OptionalChange(1e308) << false
            << MetricChangeLine{u"trending_up"_s, u"%9999.9+ · Önceki: ₺1.200,00"_s,
                                Tone::Favourable};
        QTest::newRow("a fall beyond any real one is capped")
            << OptionalChange(-1e308) << true
            << MetricChangeLine{u"trending_down"_s, u"%9999.9+ · Önceki: ₺1.200,00"_s,
                                Tone::Favourable};
        // Without a change there is no direction to show, so the icon is empty, the tone is Muted
        // whatever lowerIsBetter says, and the label changes to name the previous period.
        QTest::newRow("no change given")
            << OptionalChange() << true
            << MetricChangeLine{QString(), u"Önceki dönem: ₺1.200,00"_s, Tone::Muted};
    }
    void metricChangeLine()
    {
        QFETCH(OptionalChange, change);
        QFETCH(bool, lowerIsBetter);
        QFETCH(MetricChangeLine, expected);
        // Only the previous amount, 120000 or ₺1.200,00, appears in the expected texts. The two
        // amounts would give a rise of about 25.06 per cent, yet most rows pass another change, so
        // the line must use the change it is given and not work it out again.
        const FinanceMetricModel metric{lira(150075), lira(120000), change};
        // Qualified because this slot has the same name as the function under test; unqualified,
        // the call would find the slot.
        QCOMPARE(velmora::metricChangeLine(metric, lowerIsBetter), expected);
    }

    void sections_markTheMetricsWhereLessIsBetter()
    {
        QStringList lowerIsBetter;
        // Labels are gathered in display order, overview first and cash flow second, so the
        // comparison below also notices cards that are moved.
        for (const FinanceView view : {FinanceView::Overview, FinanceView::CashFlow}) {
            for (const FinanceSectionSpec& section : financeSections(view)) {
                // Every section of these two views holds exactly three cards.
                QCOMPARE(section.cards.size(), 3);
                for (const FinanceMetricCardSpec& card : section.cards) {
                    if (card.lowerIsBetter)
                        lowerIsBetter.append(card.label);
                }
            }
        }
        QCOMPARE(lowerIsBetter, (QStringList{u"Operasyonel gider"_s, u"Site ortak alan çıkışları"_s,
                                             u"Toplam nakit çıkışı"_s, u"Yapı harcama çıkışı"_s}));
        // These two views are not made of metric cards, so they must give an empty list.
        QVERIFY(financeSections(FinanceView::Aging).isEmpty());
        QVERIFY(financeSections(FinanceView::DeclaredPayments).isEmpty());
    }

    void trendScale_isTheLargestVolume_expensesIncluded_andAtLeastOneLira_data()
    {
        QTest::addColumn<QList<FinanceMonthlyTrendModel>>("months");
        QTest::addColumn<Money>("scale");
        // With nothing to measure the scale is still lira(100), which is ₺1,00; a scale of zero
        // would leave the bars nothing to be divided by.
        QTest::newRow("no months") << QList<FinanceMonthlyTrendModel>() << lira(100);
        QTest::newRow("all zero") << QList{month(0, 0, 0, 0), month(0, 0, 0, 0)} << lira(100);
        // The first month's expense of 5000 exceeds its other volumes and also the 4000 of revenue
        // in the second month, so it sets the scale.
        QTest::newRow("the expense widens the scale")
            << QList{month(1000, 5000, 2000, 3000), month(4000, 0, 0, 0)} << lira(5000);
        QTest::newRow("a collection in a later month")
            << QList{month(1000, 0, 0, 0), month(0, 0, 0, 7000)} << lira(7000);
    }
    void trendScale_isTheLargestVolume_expensesIncluded_andAtLeastOneLira()
    {
        QFETCH(QList<FinanceMonthlyTrendModel>, months);
        QFETCH(Money, scale);
        QCOMPARE(trendScale(months), scale);
    }

    void trendBarWidth_isProportional_butNeverUnderThreePixels_data()
    {
        QTest::addColumn<Money>("value");
        QTest::addColumn<Money>("scale");
        QTest::addColumn<qreal>("width");
        // With the 400 pixels passed below, 2500 / 5000 * 400 gives 200.
        QTest::newRow("half") << lira(2500) << lira(5000) << qreal(200);
        QTest::newRow("full") << lira(5000) << lira(5000) << qreal(400);
        QTest::newRow("zero") << lira(0) << lira(5000) << qreal(3);
        // A negative value would give a negative width; it gets the same three pixels as zero.
        QTest::newRow("negative") << lira(-500) << lira(5000) << qreal(3);
        // The proportional width would be 1 / 5000000 * 400, or 0.00008 pixels, which nobody could
        // see.
        QTest::newRow("tiny") << lira(1) << lira(5000000) << qreal(3);
    }
    void trendBarWidth_isProportional_butNeverUnderThreePixels()
    {
        QFETCH(Money, value);
        QFETCH(Money, scale);
        QFETCH(qreal, width);
        QCOMPARE(trendBarWidth(value, scale, 400), width);
    }

    void texts()
    {
        FinanceAnalyticsModel analytics;
        analytics.startsOn = QDateTime(QDate(2026, 12, 1), QTime(0, 0), QTimeZone::utc());
        analytics.endsOn = QDateTime(QDate(2026, 12, 31), QTime(0, 0), QTimeZone::utc());
        // Midnight at three hours ahead of UTC is still 31 October in UTC. The text must say
        // 01.11.2026, so the day has to be read in the value's own zone.
        analytics.comparisonStartsOn =
            QDateTime(QDate(2026, 11, 1), QTime(0, 0), QTimeZone(3 * 3600));
        analytics.comparisonEndsOn = QDateTime(QDate(2026, 11, 30), QTime(0, 0), QTimeZone::utc());
        QCOMPARE(financeComparisonText(analytics),
                 u"Mevcut dönem: 01.12.2026 – 31.12.2026 · Önceki karşılaştırma dönemi: "
                 u"01.11.2026 – 30.11.2026"_s);
        // The expense, passed as 0, has no place in this line; 2845050 shows that the last two
        // digits are kept as ₺28.450,50.
        QCOMPARE(trendLineText(month(3770000, 0, 3570000, 2845050)),
                 u"Şirket Ciro: ₺37.700,00 · Site Tahakkuk: ₺35.700,00 · Tahsilat: ₺28.450,50"_s);
        QCOMPARE(
            debtReminderPreviewText(
                {.unitCount = 4, .recipientCount = 3, .skippedWithoutAccount = 1}),
            u"4 borçlu bağımsız bölüm, 3 panel kullanıcısı bilgilendirilecek.\n\n1 bölümde "
            u"aktif hesap bulunmadığı için mesaj gönderilmeyecek. Bildirimde tutar veya hassas "
            u"finans detayı yer almaz."_s);
        QCOMPARE(debtReminderQueuedText(3),
                 u"3 kullanıcı için borç hatırlatması kuyruğa alındı."_s);
        // The key is the moment in milliseconds since the epoch, so the time zone does not affect
        // it and the same moment always gives the same key.
        QCOMPARE(debtReminderKey(QDateTime::fromMSecsSinceEpoch(1796000000123)),
                 u"remind-1796000000123"_s);
    }

    void agingBuckets_areInDueOrder_withEnDashes()
    {
        // Each bucket gets a different amount, so two that were swapped could not pass unnoticed.
        FinanceAgingModel aging;
        aging.notDue = lira(100);
        aging.overdue1To30 = lira(200);
        aging.overdue31To60 = lira(300);
        aging.overdue61To90 = lira(400);
        aging.overdueOver90 = lira(500);
        const QList<AgingBucket> buckets = agingBuckets(aging);
        QStringList labels;
        QList<Money> amounts;
        for (const AgingBucket& bucket : buckets) {
            labels.append(bucket.label);
            amounts.append(bucket.amount);
        }
        // The labels use en dashes, not hyphens, and their order must match that of the amounts
        // compared next.
        QCOMPARE(labels, (QStringList{u"Vadesi gelmedi"_s, u"1–30 gün"_s, u"31–60 gün"_s,
                                      u"61–90 gün"_s, u"90+ gün"_s}));
        QCOMPARE(amounts, (QList{lira(100), lira(200), lira(300), lira(400), lira(500)}));
    }
};

VELMORA_GUILESS_TEST(TestFinanceRules)
#include "tst_finance_rules.moc"
