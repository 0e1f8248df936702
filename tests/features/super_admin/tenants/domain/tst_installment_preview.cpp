/*
 * Checks installment_preview::calculateLocalPreview, which turns a principal, rate, method, count
 * and first due date into a plan, or into no plan when the total passes the money limit. The tests
 * build their input with previewInput, change what a row needs, and read the plan's totals,
 * installments and due dates. Amounts are whole kuruş throughout, so sums are compared exactly.
 * The current moment is passed in as an argument, which keeps the results independent of the real
 * clock.
 */
#include "features/super_admin/tenants/domain/installment_preview.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The planner's moment; the plans below give their first due date, so it only dates them.
const QDateTime kInstallmentPreviewNow(QDate(2026, 1, 10), QTime(11, 0));

// Gives a valid monthly TRY input in which only the amounts, method and count vary. The first due
// date is the 31st on purpose: not every month has one, so the monthly steps meet short months.
InstallmentPreviewInput previewInput(qint64 principalKurus, double rate, InterestMethod method,
                                     int count)
{
    InstallmentPreviewInput input;
    input.feeItemCode = u"SETUP_FEE"_s;
    input.currency = SaleCurrency::TryCurrency;
    input.principal = Money::fromKurus(principalKurus);
    input.interestRatePercent = rate;
    input.interestMethod = method;
    input.installmentCount = count;
    input.interval = InstallmentInterval::Monthly;
    input.firstDueDate = u"2026-01-31"_s;
    return input;
}

// Reduces the plan to its installment totals in kuruş, in plan order, so that the remainder's
// place on the last one can be compared.
QList<qint64> previewAmounts(const InstallmentPlanModel& plan)
{
    QList<qint64> amounts;
    for (const auto& item : plan.installments)
        amounts.append(item.totalAmount.kurus());
    return amounts;
}

} // namespace

// The installment plan shown before it is sent: interest by method, rounded once, installments
// in cents with the rest on the last, the count held to 2..120 and the due dates.
class TestInstallmentPreview : public QObject {
    Q_OBJECT

private slots:
    // Values streamed into a row must have exactly the column's type, hence the qint64 casts
    // around plain literals.
    void preview_computesInterestAndInstallments_data()
    {
        QTest::addColumn<qint64>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("interest");
        QTest::addColumn<QList<qint64>>("installments");
        // The rate counts once per month: 100000 × 0.12 × 3 = 36000. The total of 136000 divides
        // into 45333 with 1 left over, which goes on the last installment.
        QTest::newRow("12 % monthly simple over 3")
            << qint64(100000) << 12.0 << int(InterestMethod::MonthlySimple) << 3 << qint64(36000)
            << QList<qint64>{45333, 45333, 45334};
        QTest::newRow("interest free ignores the rate")
            << qint64(10000) << 50.0 << int(InterestMethod::InterestFree) << 3 << qint64(0)
            << QList<qint64>{3333, 3333, 3334};
        // The rate counts once for the whole term, whatever the count: 100000 × 0.10 = 10000, so
        // 110000 is split into two halves.
        QTest::newRow("total period simple")
            << qint64(100000) << 10.0 << int(InterestMethod::TotalPeriodSimple) << 2
            << qint64(10000) << QList<qint64>{55000, 55000};
        // 1.10 squared is 1.21, so the interest is 21000, where the simple monthly method would
        // give 20000.
        QTest::newRow("monthly compound")
            << qint64(100000) << 10.0 << int(InterestMethod::MonthlyCompound) << 2 << qint64(21000)
            << QList<qint64>{60500, 60500};
        // 1 × 1.5² = 2.25, so the interest of 1.25 rounds to 1. Rounding after each month would go
        // from 1.5 to 2 and then to 3, an interest of 2.
        QTest::newRow("compound rounds half away from zero once")
            << qint64(1) << 50.0 << int(InterestMethod::MonthlyCompound) << 2 << qint64(1)
            << QList<qint64>{1, 1};
        // Negative input is treated as 0 and still yields a plan with the asked number of
        // installments.
        QTest::newRow("a negative principal is zero")
            << qint64(-5000) << 10.0 << int(InterestMethod::MonthlySimple) << 2 << qint64(0)
            << QList<qint64>{0, 0};
        QTest::newRow("a negative rate is zero")
            << qint64(10000) << -5.0 << int(InterestMethod::MonthlySimple) << 2 << qint64(0)
            << QList<qint64>{5000, 5000};
    }
    void preview_computesInterestAndInstallments()
    {
        QFETCH(qint64, principal);
        QFETCH(double, rate);
        QFETCH(int, method);
        QFETCH(int, count);
        QFETCH(qint64, interest);
        QFETCH(QList<qint64>, installments);
        // value() suits these rows because they all stay within the limit; the rows that may give
        // no plan are in the next test.
        const auto plan = installment_preview::calculateLocalPreview(
                              previewInput(principal, rate, InterestMethod::Value(method), count),
                              kInstallmentPreviewNow)
                              .value();
        QCOMPARE(plan.totalInterestAmount.kurus(), interest);
        QCOMPARE(plan.totalRepaymentAmount, plan.principalAmount + plan.totalInterestAmount);
        // Nothing is paid in a preview, so the whole total is still open, and the same holds for
        // each installment below.
        QCOMPARE(plan.remainingAmount, plan.totalRepaymentAmount);
        QCOMPARE(previewAmounts(plan), installments);
        // The preview has no id, although its status already reads ACTIVE.
        QCOMPARE(plan.id, std::optional<QString>());
        QCOMPARE(plan.status, u"ACTIVE"_s);
        for (const auto& item : plan.installments) {
            QCOMPARE(item.status, InstallmentStatus(InstallmentStatus::Unpaid));
            QCOMPARE(item.remainingAmount, item.totalAmount);
        }
    }

    void preview_pastTheBound_isNone_data()
    {
        QTest::addColumn<qint64>("principal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("made");
        const qint64 bound = Money::kLimitKurus;
        // The limit itself is allowed: with no interest the total equals it and a plan is made,
        // while 1 % more in the next row gives none.
        QTest::newRow("the bound without interest")
            << bound << 0.0 << int(InterestMethod::InterestFree) << true;
        QTest::newRow("the bound with 1 % over the period")
            << bound << 1.0 << int(InterestMethod::TotalPeriodSimple) << false;
        // The principal alone is well within the limit, but 100 % for 2 months triples it to one
        // and a half times the limit. The check has to look at the total.
        QTest::newRow("half the bound, 100 % a month for 2 months")
            << bound / 2 << 100.0 << int(InterestMethod::MonthlySimple) << false;
        // (1 + 1e306)² is beyond what a double can hold and becomes infinity, which must end as no
        // plan and never reach a conversion to an integer.
        QTest::newRow("compound of 1e308 %")
            << qint64(100000) << 1e308 << int(InterestMethod::MonthlyCompound) << false;
        QTest::newRow("simple of 1e308 %")
            << qint64(100000) << 1e308 << int(InterestMethod::MonthlySimple) << false;
        // Ordinary large sums must still pass: 100000000 × 1.5² = 225000000 kuruş.
        QTest::newRow("a million lira at 50 % compound")
            << qint64(100000000) << 50.0 << int(InterestMethod::MonthlyCompound) << true;
    }
    void preview_pastTheBound_isNone()
    {
        QFETCH(qint64, principal);
        QFETCH(double, rate);
        QFETCH(int, method);
        QFETCH(bool, made);
        const auto plan = installment_preview::calculateLocalPreview(
            previewInput(principal, rate, InterestMethod::Value(method), 2),
            kInstallmentPreviewNow);
        QCOMPARE(plan.has_value(), made);
        // A missing plan is a valid outcome here, so the amounts are read only when there is one.
        if (plan) {
            QVERIFY(Money::isWithinLimit(plan->totalRepaymentAmount.kurus()));
            QVERIFY(plan->totalInterestAmount >= Money());
        }
    }

    // A count outside the range is moved to the nearest end and does not make the preview fail: 1
    // becomes 2 and 500 becomes 120.
    void preview_holdsTheCountBetween2And120_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("used");
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("500") << 500 << 120;
        QTest::newRow("12") << 12 << 12;
    }
    void preview_holdsTheCountBetween2And120()
    {
        QFETCH(int, asked);
        QFETCH(int, used);
        const auto plan = installment_preview::calculateLocalPreview(
                              previewInput(100000, 0, InterestMethod::InterestFree, asked),
                              kInstallmentPreviewNow)
                              .value();
        QCOMPARE(plan.installmentCount, used);
        QCOMPARE(plan.installments.size(), used);
        // Numbering starts at 1, so the last number equals the count in use.
        QCOMPARE(plan.installments.last().installmentNo, used);
    }

    void dueDates_followTheInterval_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<QDate>>("days");
        // Months are counted from the first date, not from the previous one. February is cut to
        // the 28th, yet March returns to the 31st; stepping on from 28 February would give 28
        // March.
        QTest::newRow("monthly from 31 January")
            << u"2026-01-31"_s << int(InstallmentInterval::Monthly)
            << QList<QDate>{{2026, 1, 31}, {2026, 2, 28}, {2026, 3, 31}};
        QTest::newRow("monthly in a leap year")
            << u"2028-01-31"_s << int(InstallmentInterval::Monthly)
            << QList<QDate>{{2028, 1, 31}, {2028, 2, 29}, {2028, 3, 31}};
        QTest::newRow("monthly over the year's end")
            << u"2026-11-30"_s << int(InstallmentInterval::Monthly)
            << QList<QDate>{{2026, 11, 30}, {2026, 12, 30}, {2027, 1, 30}};
        // Day intervals add plain days across month ends: 31 January + 15 is 15 February, and 15
        // more is 2 March.
        QTest::newRow("every 15 days") << u"2026-01-31"_s << int(InstallmentInterval::Days15)
                                       << QList<QDate>{{2026, 1, 31}, {2026, 2, 15}, {2026, 3, 2}};
        // previewInput sets no number of days, so this row shows the 30 used in its absence.
        QTest::newRow("custom counts 30")
            << u"2026-01-31"_s << int(InstallmentInterval::CustomDays)
            << QList<QDate>{{2026, 1, 31}, {2026, 3, 2}, {2026, 4, 1}};
    }
    void dueDates_followTheInterval()
    {
        QFETCH(QString, first);
        QFETCH(int, interval);
        QFETCH(QList<QDate>, days);
        auto input = previewInput(30000, 0, InterestMethod::InterestFree, 3);
        input.firstDueDate = first;
        input.interval = InstallmentInterval::Value(interval);
        QList<QDate> actual;
        const auto plan =
            installment_preview::calculateLocalPreview(input, kInstallmentPreviewNow).value();
        for (const auto& item : plan.installments)
            actual.append(item.dueDate.date());
        QCOMPARE(actual, days);
    }

    void dueDate_unreadable_isThirtyDaysOn()
    {
        const QDateTime now(QDate(2026, 3, 5), QTime(9, 30));
        auto input = previewInput(30000, 0, InterestMethod::InterestFree, 2);
        // The text is a word and not an ISO date, so the first due date becomes the given moment
        // plus 30 days. The time of day is kept: 4 April 2026 at 9:30.
        input.firstDueDate = u"yarın"_s;
        const auto plan = installment_preview::calculateLocalPreview(input, now).value();
        QCOMPARE(plan.installments.first().dueDate, now.addDays(30));
    }
};

VELMORA_TEST(TestInstallmentPreview)
#include "tst_installment_preview.moc"
