/*
 * Checks how finance answers are decoded and what the finance repository asks the service for. The
 * builders give one complete, valid answer, and the tables alter it to show which values read as
 * zero or none and which fail the record. Amounts are read leniently, while days, record counts
 * and the keys of the whole answer are strict. The last tests send answers through a scripted
 * service, to show that the request carries the right days and that a bad answer ends in a
 * DecodeError.
 */
#include "await.h"
#include "features/tenant/finance/data/finance_number.h"
#include "features/tenant/finance/data/finance_repository.h"
#include "model_table.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

using OptionalChange = std::optional<double>;

namespace {

using namespace velmora::test_values;

QJsonObject metric()
{
    return {{u"current"_s, 1500.75}, {u"previous"_s, 1200}, {u"change_percent"_s, 25.06}};
}

// Mixes numbers with one amount sent as a text, since both forms must be read. The buckets add up
// to the total (1200 + 850 + 425.5 + 0 + 1700 = 4175.5), so this record cannot show whether the
// total is taken over or summed; the record with only a total does that.
QJsonObject aging()
{
    return {{u"not_due"_s, 1200},    {u"overdue_1_30"_s, u"850.00"_s}, {u"overdue_31_60"_s, 425.5},
            {u"overdue_61_90"_s, 0}, {u"overdue_over_90"_s, 1700},     {u"total"_s, 4175.5},
            {u"record_count"_s, 7}};
}

// The keys for charges and collections are singular here, unlike the plural ones among the metrics
// of the whole answer.
QJsonObject trendMonth()
{
    return {{u"month"_s, u"2026-11-01"_s},         {u"company_accrued_revenue"_s, 37700},
            {u"company_expense"_s, u"23150.40"_s}, {u"company_cash_in"_s, 25700},
            {u"company_cash_out"_s, 22980},        {u"property_charge"_s, 35700},
            {u"property_collection"_s, 28450.5},   {u"property_cash_out"_s, 9300}};
}

// Used to fill the complete answer and also to check that each of these keys is required and may
// not be null, so a key added here is covered by all three at once.
const QStringList kMetricKeys{u"company_accrued_revenue"_s,    u"company_expense"_s,
                              u"company_operational_result"_s, u"company_cash_in"_s,
                              u"company_cash_out"_s,           u"company_net_cash_flow"_s,
                              u"property_charges"_s,           u"property_collections"_s,
                              u"property_cash_out"_s,          u"property_net_cash_flow"_s};
const QStringList kDayKeys{u"starts_on"_s, u"ends_on"_s, u"comparison_starts_on"_s,
                           u"comparison_ends_on"_s};

// One comparison day carries a time and an offset while the other days are plain, so a single
// answer covers both forms. The days are written out by hand; the metrics are filled in from
// kMetricKeys.
QJsonObject financeDataAnalytics()
{
    QJsonObject json{{u"starts_on"_s, u"2026-12-01"_s},
                     {u"ends_on"_s, u"2026-12-31"_s},
                     {u"comparison_starts_on"_s, u"2026-11-01T00:00:00+03:00"_s},
                     {u"comparison_ends_on"_s, u"2026-11-30"_s},
                     {u"property_receivable_aging"_s, aging()},
                     {u"service_receivable_aging"_s, aging()},
                     {u"monthly_trend"_s, QJsonArray{trendMonth(), trendMonth()}},
                     {u"accounting_basis"_s, QJsonArray{u"Site aidatları ciro değildir."_s}}};
    for (const QString& key : kMetricKeys)
        json.insert(key, metric());
    return json;
}

// Replaces the aging of the properties only. The one for services stays valid, so a failure can be
// traced to the record passed in.
QJsonObject withAging(const QJsonObject& agingJson)
{
    return with(financeDataAnalytics(), u"property_receivable_aging"_s, agingJson);
}

QJsonObject withTrend(const QJsonArray& trend)
{
    return with(financeDataAnalytics(), u"monthly_trend"_s, trend);
}

} // namespace

class TestFinanceData : public QObject {
    Q_OBJECT

private slots:
    // A text counts as a number only in the form with a decimal point, blanks around it allowed: "
    // 1.5e3 " is 1500. "1.500,75" gives 0 and not a part of it such as 1.5, and "inf" gives 0
    // because the result must be finite. A flag is not taken as 1.
    void lenientNumber_readsNumbersAndPointTextsElseZero_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("number");
        QTest::newRow("integer") << QJsonValue(1200) << 1200.0;
        QTest::newRow("decimal") << QJsonValue(-12.34) << -12.34;
        QTest::newRow("text with a point") << QJsonValue(u"1500.75"_s) << 1500.75;
        QTest::newRow("text with blanks and an exponent") << QJsonValue(u" 1.5e3 "_s) << 1500.0;
        QTest::newRow("Turkish grouping is no number") << QJsonValue(u"1.500,75"_s) << 0.0;
        QTest::newRow("a word") << QJsonValue(u"yok"_s) << 0.0;
        QTest::newRow("not finite") << QJsonValue(u"inf"_s) << 0.0;
        QTest::newRow("null") << QJsonValue(kNull) << 0.0;
        // Undefined is what QJsonObject returns for a key it does not have, so this row stands for
        // a missing field.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 0.0;
        QTest::newRow("flag") << QJsonValue(true) << 0.0;
        QTest::newRow("list") << QJsonValue(QJsonArray{1}) << 0.0;
    }
    void lenientNumber_readsNumbersAndPointTextsElseZero()
    {
        QFETCH(QJsonValue, value);
        QFETCH(double, number);
        QCOMPARE(financeNumber(value), number);
    }

    void records_data()
    {
        // The column has to exist before the tables add their rows, as Qt Test needs the columns
        // first.
        addDecodeColumn();
        // Amounts are compared in hundredths, so "1500.75" is lira(150075). For the change, null
        // and absent mean that there is none, while a text that cannot be read gives 0.0: the
        // field was sent, only its number is unusable.
        ModelTable<FinanceMetricModel>(u"FinanceMetricModel"_s)
            .reads(u"current as a text"_s, with(metric(), u"current"_s, u"1500.75"_s),
                   &FinanceMetricModel::current, lira(150075))
            .reads(u"previous as a number"_s, metric(), &FinanceMetricModel::previous, lira(120000))
            .reads(u"Turkish grouping reads 0"_s, with(metric(), u"current"_s, u"1.500,75"_s),
                   &FinanceMetricModel::current, Money())
            .reads(u"missing amounts read 0"_s, QJsonObject{}, &FinanceMetricModel::previous,
                   Money())
            .reads(u"change as a number"_s, metric(), &FinanceMetricModel::changePercent,
                   OptionalChange(25.06))
            .reads(u"change null is none"_s, with(metric(), u"change_percent"_s, kNull),
                   &FinanceMetricModel::changePercent, OptionalChange())
            .reads(u"change absent is none"_s, without(metric(), u"change_percent"_s),
                   &FinanceMetricModel::changePercent, OptionalChange())
            .reads(u"change as a text that is no number is 0, not none"_s,
                   with(metric(), u"change_percent"_s, u"yok"_s),
                   &FinanceMetricModel::changePercent, OptionalChange(0.0))
            .reads(u"change as a numeric text"_s, with(metric(), u"change_percent"_s, u"-12.34"_s),
                   &FinanceMetricModel::changePercent, OptionalChange(-12.34));

        // Without any buckets a summed total would be 0, so reading 900 shows that the service's
        // own total is kept.
        const QJsonObject onlyTotal{{u"total"_s, 900}};
        // The record count is stricter than the amounts beside it. Null and absent read as 0, but
        // 3.5, "3" and true fail the record, although an amount sent as a text would be accepted.
        ModelTable<FinanceAgingModel>(u"FinanceAgingModel"_s)
            .reads(u"buckets"_s, aging(), &FinanceAgingModel::overdue31To60, lira(42550))
            .reads(u"total is the service's"_s, aging(), &FinanceAgingModel::total, lira(417550))
            .reads(u"only a total: no bucket"_s, onlyTotal, &FinanceAgingModel::overdueOver90,
                   Money())
            .reads(u"only a total: the total"_s, onlyTotal, &FinanceAgingModel::total, lira(90000))
            .reads(u"only a total: no records"_s, onlyTotal, &FinanceAgingModel::recordCount, 0)
            .reads(u"record count null"_s, with(aging(), u"record_count"_s, kNull),
                   &FinanceAgingModel::recordCount, 0)
            .reads(u"record count"_s, aging(), &FinanceAgingModel::recordCount, 7)
            // Qt's JSON reader keeps 3.0 as the integer 3, so it cannot be told from 3.
            .reads(u"record count 3.0"_s, with(aging(), u"record_count"_s, 3.0),
                   &FinanceAgingModel::recordCount, 3)
            .fails(u"record count with a fraction"_s, with(aging(), u"record_count"_s, 3.5))
            .fails(u"record count as a text"_s, with(aging(), u"record_count"_s, u"3"_s))
            .fails(u"record count as a flag"_s, with(aging(), u"record_count"_s, true));

        // The month is the one field that must be there and be readable; a plain day becomes
        // midnight without an offset. A missing amount reads as zero, and the plural
        // property_charges does not stand in for property_charge.
        ModelTable<FinanceMonthlyTrendModel>(u"FinanceMonthlyTrendModel"_s)
            .reads(u"month as given"_s, trendMonth(), &FinanceMonthlyTrendModel::month,
                   QDateTime(QDate(2026, 11, 1), QTime(0, 0)))
            .reads(u"site charge"_s, trendMonth(), &FinanceMonthlyTrendModel::propertyCharge,
                   lira(3570000))
            .reads(u"the plural key is not the month's charge"_s,
                   with(without(trendMonth(), u"property_charge"_s), u"property_charges"_s, 999),
                   &FinanceMonthlyTrendModel::propertyCharge, Money())
            .reads(u"company expense as text"_s, trendMonth(),
                   &FinanceMonthlyTrendModel::companyExpense, lira(2315040))
            .fails(u"month missing"_s, without(trendMonth(), u"month"_s))
            .fails(u"month not a text"_s, with(trendMonth(), u"month"_s, 202611))
            .fails(u"month no day"_s, with(trendMonth(), u"month"_s, u"Kasım 2026"_s));

        // Strictness differs by level: an empty metric object would read as zeros, but a metric
        // that is missing or null fails the whole answer, and so does a faulty record inside an
        // aging or the trend. The trend keeps the order sent: with December before November, index
        // 1 is November. Notes that are not texts are turned into text, so 2.5 becomes "2.5" and
        // null becomes "null".
        ModelTable<FinanceAnalyticsModel>(u"FinanceAnalyticsModel"_s)
            .decodes(u"complete"_s, financeDataAnalytics())
            .failsWithout(financeDataAnalytics(),
                          kDayKeys + kMetricKeys
                              + QStringList{u"property_receivable_aging"_s,
                                            u"service_receivable_aging"_s, u"monthly_trend"_s,
                                            u"accounting_basis"_s})
            .failsWith(financeDataAnalytics(), kMetricKeys, kNull)
            .fails(u"a day that does not parse"_s,
                   with(financeDataAnalytics(), u"ends_on"_s, u"31.12.2026"_s))
            .fails(u"record count 3.5 fails the whole answer"_s,
                   withAging(with(aging(), u"record_count"_s, 3.5)))
            .fails(u"a trend month that is no object"_s, withTrend({trendMonth(), 5}))
            .fails(u"a trend as an object"_s,
                   with(financeDataAnalytics(), u"monthly_trend"_s, QJsonObject{}))
            .reads(u"a day as given"_s, financeDataAnalytics(), &FinanceAnalyticsModel::endsOn,
                   QDateTime(QDate(2026, 12, 31), QTime(0, 0)))
            .reads(u"a day with an offset"_s, financeDataAnalytics(),
                   &FinanceAnalyticsModel::comparisonStartsOn,
                   QDateTime(QDate(2026, 11, 1), QTime(0, 0), QTimeZone(3 * 3600)))
            .reads(
                u"an empty trend"_s, withTrend({}),
                [](const FinanceAnalyticsModel& a) { return a.monthlyTrend.size(); }, qsizetype(0))
            .reads(
                u"the trend in the order sent"_s,
                withTrend({with(trendMonth(), u"month"_s, u"2026-12-01"_s), trendMonth()}),
                [](const FinanceAnalyticsModel& a) { return a.monthlyTrend.at(1).month; },
                QDateTime(QDate(2026, 11, 1), QTime(0, 0)))
            .reads(u"no notes"_s, with(financeDataAnalytics(), u"accounting_basis"_s, QJsonArray{}),
                   &FinanceAnalyticsModel::accountingBasis, QStringList())
            .reads(u"notes in their text form"_s,
                   with(financeDataAnalytics(), u"accounting_basis"_s,
                        QJsonArray{u"Nakit esaslı."_s, 5, 2.5, true, kNull}),
                   &FinanceAnalyticsModel::accountingBasis,
                   QStringList{u"Nakit esaslı."_s, u"5"_s, u"2.5"_s, u"true"_s, u"null"_s})
            .reads(
                u"a metric's change"_s,
                with(financeDataAnalytics(), u"company_expense"_s,
                     with(metric(), u"change_percent"_s, -12.34)),
                [](const FinanceAnalyticsModel& a) { return a.companyExpense.changePercent; },
                OptionalChange(-12.34));
    }
    // The expectations were set up together with the rows in records_data(), so the body has
    // nothing of its own to compare.
    void records() { runDecodeCheck(); }

    // Both ends are sent as given, the last day included: a leap February ends on the 29th, and a
    // single day appears as both start and end.
    void analytics_sendsTheDaysAsTheyAre_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("startsOn");
        QTest::addColumn<QString>("endsOn");
        QTest::newRow("February of a leap year")
            << QDate(2028, 2, 1) << QDate(2028, 2, 29) << u"2028-02-01"_s << u"2028-02-29"_s;
        QTest::newRow("March 2026")
            << QDate(2026, 3, 1) << QDate(2026, 3, 31) << u"2026-03-01"_s << u"2026-03-31"_s;
        QTest::newRow("a single day")
            << QDate(2026, 12, 14) << QDate(2026, 12, 14) << u"2026-12-14"_s << u"2026-12-14"_s;
    }
    void analytics_sendsTheDaysAsTheyAre()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, startsOn);
        QFETCH(QString, endsOn);
        RepositoryFixture bench;
        bench.answer("GET", u"/finance/analytics"_s, financeDataAnalytics());
        FinanceRepository repository({&bench.client(), u"t-marmara"_s});
        const FinanceAnalyticsModel read = await(repository.analytics(first, last));
        // Reading a value from deep inside the answer shows that it was decoded into the model and
        // not merely received.
        QCOMPARE(read.propertyReceivableAging.recordCount, 7);
        // Undefined in the place of the body means that the request must not have one. The check
        // also fails if the repository sent anything besides this one request.
        bench.verifyOnlyRequest(
            {"GET",
             u"/finance/analytics"_s,
             {{u"tenant_id"_s, u"t-marmara"_s}, {u"starts_on"_s, startsOn}, {u"ends_on"_s, endsOn}},
             QJsonValue::Undefined,
             {},
             {}});
    }

    // The three bodies fail at different depths: the list is valid JSON but no object, the empty
    // body is no JSON at all, and the last is a well-formed answer with one bad count in a nested
    // record.
    void analytics_failsOnAnAnswerThatIsNoRecord_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a list") << QByteArray("[]");
        QTest::newRow("no body") << QByteArray();
        QTest::newRow("record count 3.5")
            << QJsonDocument(withAging(with(aging(), u"record_count"_s, 3.5))).toJson();
    }
    void analytics_failsOnAnAnswerThatIsNoRecord()
    {
        QFETCH(QByteArray, body);
        RepositoryFixture bench;
        // Sent as raw bytes because an empty body and a bare list cannot be expressed as the JSON
        // object that the other tests script.
        bench.answerRaw("GET", u"/finance/analytics"_s, body);
        FinanceRepository repository({&bench.client(), u"t-marmara"_s});
        awaitFailure<DecodeError>(repository.analytics(QDate(2026, 3, 1), QDate(2026, 3, 31)));
    }
};

// As the class with Q_OBJECT is defined in this .cpp file, the generated .moc has to be included
// after it.
VELMORA_TEST(TestFinanceData)
#include "tst_finance_data.moc"
