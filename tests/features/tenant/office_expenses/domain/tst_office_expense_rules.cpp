/*
 * Checks the office expense rules against fixed expectations: display texts, overview figures,
 * filters, choice lists, overflow of sums, and the detail sections of offices, subscriptions,
 * vehicles and vendors. Records are mostly built as JSON and read through the models' own
 * fromJson, so decoding is exercised together with the rule that uses its result. Qt Test calls
 * each slot whose name ends in _data before the slot it is named after, then runs that slot once
 * per row. The slots share no state; each builds its own records, so their order does not matter.
 * Results that can fail are tested for presence before their content is read, or dereferenced
 * directly where the input must succeed.
 */
#include "core/network/http_error.h"
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace rules = velmora::office_expense_rules;

namespace {

// The records of answers as the service sends them.
template <typename T> QList<T> officeRulesRecords(const QList<QJsonObject>& objects)
{
    // T needs a static fromJson that takes a QJsonObject. Order is kept, which the detail tests
    // rely on when they address sections by index, and a decode that throws ends the whole
    // conversion.
    QList<T> records;
    for (const QJsonObject& object : objects)
        records.append(T::fromJson(object));
    return records;
}

// Builds an expense from the few keys the rules read, with the amount passed as wire text so that
// it takes the same path as an answer: 1400000 kuruş comes back as ₺14.000,00 in the office
// detail. The title is derived from the id, "a" giving "Gider a", which lets tests recognise an
// expense by its section title.
CompanyExpenseModel officeRulesExpense(const QString& id, const QString& category, QDate day,
                                       qint64 kurus, QJsonObject extra = {})
{
    QJsonObject raw{{u"id"_s, id},
                    {u"title"_s, QString(u"Gider "_s + id)},
                    {u"category"_s, category},
                    {u"expense_date"_s, day.toString(Qt::ISODate)},
                    {u"total_amount"_s, Money::fromKurus(kurus).toWireText()},
                    {u"payment_status"_s, u"PENDING"_s}};
    // The extra keys go in last because insert replaces an existing value, so a caller can
    // override a default as well as add a key such as office_id.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        raw.insert(it.key(), it.value());
    return CompanyExpenseModel::fromJson(raw);
}

// Reduces expenses to their ids in list order, so a comparison checks the order as well as the
// selection, and a failure prints readable names.
QStringList officeRulesIds(const QList<CompanyExpenseModel>& expenses)
{
    QStringList ids;
    for (const CompanyExpenseModel& expense : expenses)
        ids << expense.id;
    return ids;
}

// The rows a detail view shows: label and value of every present, non-blank row.
QStringList officeRulesShown(const OfficeDetailSection& section)
{
    QStringList shown;
    // Trimming only decides whether a row counts; the value itself is taken untrimmed, so stray
    // spaces around a real value would fail a comparison. Since blank and missing values are both
    // dropped here, these tests do not tell a row left out by the rules from one that is present
    // without a value.
    for (const auto& row : section.rows) {
        if (row.second && !row.second->trimmed().isEmpty())
            shown << row.first + u": "_s + *row.second;
    }
    return shown;
}

// The vehicle shared by the oil and detail tests. Only the remaining distance varies; without a
// value its key is left out altogether, which is how a vehicle without an oil plan is expressed.
CompanyVehicleModel officeRulesVehicle(std::optional<int> remaining)
{
    QJsonObject json{{u"id"_s, u"veh-1"_s},
                     {u"plate"_s, u"34 VLM 26"_s},
                     {u"brand"_s, u"Fiat"_s},
                     {u"model"_s, u"Doblo"_s},
                     {u"current_kilometer"_s, 45200},
                     {u"office_name"_s, u"Merkez ofis"_s},
                     {u"responsible_employee_name"_s, QJsonValue::Null},
                     {u"total_fuel_cost"_s, u"3120.00"_s}};
    // This asks whether a value is present, not whether it is non-zero: a remaining distance of 0
    // must still be written, or the "due now" row would read as a vehicle without a plan.
    if (remaining)
        json.insert(u"oil_change_remaining_km"_s, *remaining);
    return CompanyVehicleModel::fromJson(json);
}

} // namespace

class TestOfficeExpenseRules : public QObject {
    Q_OBJECT

private slots:
    // The sign selects the sentence: negative is overdue and shown without its minus, zero has a
    // text of its own, and positive is the distance left. So -1250 becomes "1.250 km gecikti",
    // with the number grouped as km() does it. The rows at -1, 0 and 1 pin both edges of the zero
    // case.
    void oilStatus_readsTheRemainingDistance_data()
    {
        QTest::addColumn<int>("remaining"); // INT_MIN: the key is absent
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << INT_MIN << u"Yağ bakım planı yok"_s;
        QTest::newRow("one overdue") << -1 << u"Yağ değişimi 1 km gecikti"_s;
        QTest::newRow("due now") << 0 << u"Yağ değişimi kilometresi geldi"_s;
        QTest::newRow("one left") << 1 << u"Yağ değişimine 1 km"_s;
        QTest::newRow("grouped overdue") << -1250 << u"Yağ değişimi 1.250 km gecikti"_s;
        QTest::newRow("grouped left") << 12000 << u"Yağ değişimine 12.000 km"_s;
    }
    void oilStatus_readsTheRemainingDistance()
    {
        QFETCH(int, remaining);
        QFETCH(QString, text);
        // INT_MIN is only a marker in the table, because the column holds a plain int. It is
        // turned into an empty optional here and never reaches the rule as a distance.
        const auto vehicle =
            officeRulesVehicle(remaining == INT_MIN ? std::nullopt : std::optional(remaining));
        QCOMPARE(rules::oilStatus(vehicle), text);
    }

    void displayFormats_data()
    {
        // One JSON value is read both as a date and as an amount, so each row also shows what the
        // unsuitable reading gives: a dash for the date, zero for the money. "1250.5" is no date,
        // but as an amount it is 125050 kuruş, shown as ₺1.250,50.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("money");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << u"—"_s << u"₺0,00"_s;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << u"—"_s << u"₺0,00"_s;
        QTest::newRow("day") << QJsonValue(u"2026-03-31"_s) << u"31.03.2026"_s << u"₺0,00"_s;
        QTest::newRow("date-time")
            << QJsonValue(u"2026-03-05T09:30:00"_s) << u"05.03.2026"_s << u"₺0,00"_s;
        QTest::newRow("amount text") << QJsonValue(u"1250.5"_s) << u"—"_s << u"₺1.250,50"_s;
        QTest::newRow("amount number") << QJsonValue(99) << u"—"_s << u"₺99,00"_s;
        // In a bill, unreadable text falls back to zero instead of failing. The deposit in
        // officeDetail is stricter: there the same "abc" makes the whole detail fail.
        QTest::newRow("not a number") << QJsonValue(u"abc"_s) << u"—"_s << u"₺0,00"_s;
    }
    // A detail's day and amount as a bill brings them.
    void displayFormats()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, date);
        QFETCH(QString, money);
        QJsonObject bill;
        // An undefined value means the keys are left out of the bill, which keeps the "absent" row
        // distinct from the "null" row, where both keys exist and hold null.
        if (!value.isUndefined()) {
            bill.insert(u"invoice_date"_s, value);
            bill.insert(u"total_amount"_s, value);
        }
        const SubscriptionBillModel read = SubscriptionBillModel::fromJson(bill);
        QCOMPARE(rules::displayDate(read.invoiceDate), date);
        QCOMPARE(read.totalAmount.toDisplayText(), money);
    }

    void km_groupsTheTurkishWay()
    {
        // Dots separate groups of three digits from the right, so 999 stays bare and 1234567 gets
        // two dots. Unlike oilStatus, which words a negative distance as overdue, km() keeps the
        // minus sign in front.
        QCOMPARE(rules::km(0), u"0"_s);
        QCOMPARE(rules::km(999), u"999"_s);
        QCOMPARE(rules::km(45200), u"45.200"_s);
        QCOMPARE(rules::km(1234567), u"1.234.567"_s);
        QCOMPARE(rules::km(-1250), u"-1.250"_s);
    }

    void overviewPeriod_isTheChosenRangeOrTheWholeMonth()
    {
        // Without a chosen range the period is the whole month around the given day, with both
        // ends included: 14 March gives 1 to 31 March, not 1 to 14.
        const DateRange march = rules::overviewPeriod(std::nullopt, QDate(2026, 3, 14));
        QCOMPARE(march.start, QDate(2026, 3, 1));
        QCOMPARE(march.end, QDate(2026, 3, 31));
        // 2028 is a leap year, so February must end on the 29th; a fixed month length would fail
        // here.
        const DateRange february = rules::overviewPeriod(std::nullopt, QDate(2028, 2, 29));
        QCOMPARE(february.end, QDate(2028, 2, 29));
        // A chosen range is returned untouched, even though it crosses a month boundary and does
        // not contain the given day.
        const DateRange chosen{QDate(2026, 1, 10), QDate(2026, 2, 5)};
        QCOMPARE(rules::overviewPeriod(chosen, QDate(2026, 3, 14)), chosen);
    }

    void overviewFigures_groupsByTotalWithAStableTie()
    {
        const DateRange march = rules::overviewPeriod(std::nullopt, QDate(2026, 3, 14));
        // "e" and "f" lie one day outside March on either side. If the period let them in, rent
        // would be counted twice and MARKETING would appear as a fourth category. Rent stands
        // second in the list but must lead the result, so list order alone cannot pass.
        const QList<CompanyExpenseModel> expenses{
            officeRulesExpense(u"a"_s, u"STATIONERY"_s, QDate(2026, 3, 2), 50000),
            officeRulesExpense(u"b"_s, u"OFFICE_RENT"_s, QDate(2026, 3, 1), 1400000),
            officeRulesExpense(u"c"_s, u"UTILITIES"_s, QDate(2026, 3, 31), 30000),
            officeRulesExpense(u"d"_s, u"UTILITIES"_s, QDate(2026, 3, 20), 20000),
            officeRulesExpense(u"e"_s, u"OFFICE_RENT"_s, QDate(2026, 2, 28), 1400000),
            officeRulesExpense(u"f"_s, u"MARKETING"_s, QDate(2026, 4, 1), 900000),
        };
        const auto figures = *rules::overviewFigures(expenses, march, Money::fromKurus(1500000));
        // The last day of the month counts; the days around it do not.
        QCOMPARE(figures.count, 4);
        // Categories are ordered by falling total: rent with 1400000, then two with 50000 each.
        // Utilities only reaches that tie by merging its two expenses, 30000 + 20000, so a missing
        // merge would show in its total and count.
        QCOMPARE(figures.categories.size(), 3);
        QCOMPARE(figures.categories.at(0).category, u"OFFICE_RENT"_s);
        QCOMPARE(figures.categories.at(0).count, 1);
        // Stationery and utilities tie at ₺500: stationery came first in the list.
        QCOMPARE(figures.categories.at(1).category, u"STATIONERY"_s);
        QCOMPARE(figures.categories.at(2).category, u"UTILITIES"_s);
        QCOMPARE(figures.categories.at(2).total, Money::fromKurus(50000));
        QCOMPARE(figures.categories.at(2).count, 2);
        // The average divides the service's total, not the loaded sum.
        QCOMPARE(figures.average, Money::fromKurus(375000));
    }

    void overviewFigures_withoutExpensesAveragesToZero()
    {
        // The only expense falls on 1 April, outside the range, so nothing is counted although the
        // given total is 12345. The average must then be zero rather than a division by a count of
        // zero.
        const DateRange march{QDate(2026, 3, 1), QDate(2026, 3, 31)};
        const auto figures = *rules::overviewFigures(
            {officeRulesExpense(u"x"_s, u"OTHER"_s, QDate(2026, 4, 1), 100)}, march,
            Money::fromKurus(12345));
        QCOMPARE(figures.count, 0);
        QVERIFY(figures.categories.isEmpty());
        QCOMPARE(figures.average.toCompactDisplayText(), u"₺0"_s);
    }

    void overviewFigures_averageRoundsToTheKurus()
    {
        // The three expenses add up to only 3 kuruş, while the averages come from the total passed
        // in. 1000 / 3 = 333.33 gives 333 and 500 / 3 = 166.67 gives 167, so the result goes to
        // the nearest kuruş; cutting off the fraction would give 166 in the second case.
        const DateRange march{QDate(2026, 3, 1), QDate(2026, 3, 31)};
        const QList<CompanyExpenseModel> three{
            officeRulesExpense(u"a"_s, u"OTHER"_s, QDate(2026, 3, 1), 1),
            officeRulesExpense(u"b"_s, u"OTHER"_s, QDate(2026, 3, 2), 1),
            officeRulesExpense(u"c"_s, u"OTHER"_s, QDate(2026, 3, 3), 1)};
        QCOMPARE(rules::overviewFigures(three, march, Money::fromKurus(1000))->average,
                 Money::fromKurus(333));
        QCOMPARE(rules::overviewFigures(three, march, Money::fromKurus(500))->average,
                 Money::fromKurus(167));
    }

    // The share is category divided by total, held between 0 and 1. A total of zero or below gives
    // 0 before any division matters; 2500 / 10000 gives 0.25, 30000 / 10000 would be 3 and is cut
    // to 1, and a negative category is raised to 0.
    void categoryShare_isClamped_data()
    {
        QTest::addColumn<qint64>("category");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("share");
        QTest::newRow("zero total") << qint64(5000) << qint64(0) << 0.0;
        QTest::newRow("negative total") << qint64(5000) << qint64(-100) << 0.0;
        QTest::newRow("a quarter") << qint64(2500) << qint64(10000) << 0.25;
        QTest::newRow("whole") << qint64(10000) << qint64(10000) << 1.0;
        QTest::newRow("beyond the total") << qint64(30000) << qint64(10000) << 1.0;
        QTest::newRow("negative category") << qint64(-10) << qint64(10000) << 0.0;
    }
    void categoryShare_isClamped()
    {
        QFETCH(qint64, category);
        QFETCH(qint64, total);
        QFETCH(double, share);
        // QCOMPARE compares doubles with a relative tolerance, which leaves no slack at zero: the
        // rows that expect 0.0 need an exact zero, not a tiny remainder.
        QCOMPARE(rules::categoryShare(Money::fromKurus(category), Money::fromKurus(total)), share);
    }

    void distributionSubtitle_namesTheMonth()
    {
        // Only month and year enter the text, so the first and a middle day are handled alike. The
        // month name is Turkish and stands in its plain form.
        QCOMPARE(rules::distributionSubtitle(QDate(2026, 3, 1)),
                 u"Mart 2026 içindeki giderler kategori ve kayıt sayısıyla gösterilir."_s);
        QCOMPARE(rules::distributionSubtitle(QDate(2025, 8, 15)),
                 u"Ağustos 2025 içindeki giderler kategori ve kayıt sayısıyla gösterilir."_s);
    }

    // Each row sets some of the filters and lists the ids that must remain, in their original
    // order. Filters combine as "and", which the "all four" row checks, and one that matches
    // nothing gives an empty list instead of being ignored.
    void expenseFilter_data()
    {
        QTest::addColumn<QString>("office");   // empty: no filter
        QTest::addColumn<QString>("category"); // empty: no filter
        QTest::addColumn<QDate>("first");      // invalid: no range
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("listed");
        // A default-constructed QDate is invalid, which the test slot takes as "no range".
        const QDate none;
        QTest::newRow("nothing set") << QString() << QString() << none << none << QString()
                                     << QStringList{u"rent"_s, u"power"_s, u"paper"_s};
        QTest::newRow("office") << u"of-1"_s << QString() << none << none << QString()
                                << QStringList{u"rent"_s, u"power"_s};
        QTest::newRow("category") << QString() << u"STATIONERY"_s << none << none << QString()
                                  << QStringList{u"paper"_s};
        // "paper" is dated 10 March. It stays with a range ending on the 10th and drops out with
        // one ending on the 9th, so the last day belongs to the range; "rent" on 1 March lies
        // before both.
        QTest::newRow("range keeps its last day")
            << QString() << QString() << QDate(2026, 3, 2) << QDate(2026, 3, 10) << QString()
            << QStringList{u"power"_s, u"paper"_s};
        QTest::newRow("range before the last day")
            << QString() << QString() << QDate(2026, 3, 2) << QDate(2026, 3, 9) << QString()
            << QStringList{u"power"_s};
        // The search is trimmed and then matched across fields: "Ofis kirası" followed by a space
        // and "Kadıköy Gayrimenkul Ltd." contains "ası Kadı". Matching title and counterparty
        // separately would find nothing.
        QTest::newRow("title end and counterparty start")
            << QString() << QString() << none << none << u"  ası Kadı "_s << QStringList{u"rent"_s};
        QTest::newRow("search is case blind")
            << QString() << QString() << none << none << u"GAYRIMENKUL"_s << QStringList{u"rent"_s};
        // The language-independent mapping: a capital I is "i", never the Turkish dotless one.
        QTest::newRow("dotless i is not folded")
            << QString() << QString() << none << none << u"KADIKÖY"_s << QStringList{};
        QTest::newRow("invoice number")
            << QString() << QString() << none << none << u"ft-0042"_s << QStringList{u"power"_s};
        QTest::newRow("all four") << u"of-1"_s << u"UTILITIES"_s << QDate(2026, 3, 1)
                                  << QDate(2026, 3, 31) << u"elektrik"_s << QStringList{u"power"_s};
        QTest::newRow("vanished category")
            << QString() << u"MARKETING"_s << none << none << QString() << QStringList{};
    }
    void expenseFilter()
    {
        QFETCH(QString, office);
        QFETCH(QString, category);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, search);
        QFETCH(QStringList, listed);
        // "paper" has no office, invoice number or counterparty, so it also shows that missing
        // fields neither match an office filter nor get in the way of the others.
        QList<CompanyExpenseModel> expenses{
            officeRulesExpense(u"rent"_s, u"OFFICE_RENT"_s, QDate(2026, 3, 1), 1400000,
                               {{u"office_id"_s, u"of-1"_s},
                                {u"office_name"_s, u"Merkez ofis"_s},
                                {u"counterparty"_s, u"Kadıköy Gayrimenkul Ltd."_s}}),
            officeRulesExpense(u"power"_s, u"UTILITIES"_s, QDate(2026, 3, 2), 30000,
                               {{u"office_id"_s, u"of-1"_s},
                                {u"invoice_number"_s, u"FT-0042"_s},
                                {u"counterparty"_s, u"Elektrik dağıtım"_s}}),
            officeRulesExpense(u"paper"_s, u"STATIONERY"_s, QDate(2026, 3, 10), 5000),
        };
        // The helper would have titled this "Gider rent"; the search across title and counterparty
        // needs a title that ends in "ası".
        expenses[0].title = u"Ofis kirası"_s;
        rules::ExpenseFilter filter;
        if (!office.isEmpty())
            filter.officeId = office;
        if (!category.isEmpty())
            filter.category = category;
        // The first day alone decides whether there is a range, so a row must set both days or
        // neither.
        if (first.isValid())
            filter.range = DateRange{first, last};
        filter.search = search;
        QCOMPARE(officeRulesIds(rules::listedExpenses(expenses, filter)), listed);
    }

    void totalOf_addsTheListed()
    {
        // An empty list adds up to zero, not to an empty optional; the empty optional is kept for
        // a sum that does not fit.
        QCOMPARE(rules::totalOf({}), std::optional(Money()));
        QCOMPARE(rules::totalOf({officeRulesExpense(u"a"_s, u"OTHER"_s, QDate(2026, 3, 1), 150),
                                 officeRulesExpense(u"b"_s, u"OTHER"_s, QDate(2026, 3, 1), 250)}),
                 std::optional(Money::fromKurus(400)));
    }

    // 9,224 amounts at the bound pass what a qint64 of kuruş holds: every sum says so instead of
    // wrapping, and the load's check refuses such a list. Mixed signs that stay within the bound
    // pass.
    void sums_atTheBound_reportOverflow_data()
    {
        // A row repeats its whole list, so "ordinary" makes six expenses with a sum of (150 + 250)
        // × 3 = 1200. The 9,000 row comes close to the largest qint64 without passing it, which
        // keeps the check from refusing lists that are merely large.
        QTest::addColumn<QList<qint64>>("kurus"); // each repeated `times`
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("addsUp");
        const qint64 bound = Money::kLimitKurus;
        QTest::newRow("9,224 at the bound") << QList<qint64>{bound} << 9224 << false;
        QTest::newRow("9,224 at the negative bound") << QList<qint64>{-bound} << 9224 << false;
        QTest::newRow("9,000 at the bound") << QList<qint64>{bound} << 9000 << true;
        // The pairs cancel out, so their net sum is zero, yet expensesAddUp must refuse them: it
        // does not go by the net total. This row has two amounts and does not add up, so neither
        // branch of the test slot applies and nothing is expected of totalOf or overviewFigures.
        QTest::newRow("bound and its negative, 9,224 pairs")
            << QList<qint64>{bound, -bound} << 9224 << false;
        QTest::newRow("ordinary") << QList<qint64>{150, 250} << 3 << true;
    }
    void sums_atTheBound_reportOverflow()
    {
        QFETCH(QList<qint64>, kurus);
        QFETCH(int, times);
        QFETCH(bool, addsUp);
        const QDate day(2026, 3, 2);
        QList<CompanyExpenseModel> expenses;
        for (int i = 0; i < times; ++i) {
            for (qint64 amount : std::as_const(kurus))
                expenses.append(officeRulesExpense(u"x"_s, u"OTHER"_s, day, amount));
        }
        QCOMPARE(rules::expensesAddUp(expenses), addsUp);
        const std::optional<Money> total = rules::totalOf(expenses);
        // The total handed in is small on purpose: if the figures come back empty, the reason can
        // only be the sum of the expenses. All of them share one day and one category, so that
        // category's total must equal the whole sum.
        const auto figures = rules::overviewFigures(
            expenses, {QDate(2026, 3, 1), QDate(2026, 3, 31)}, Money::fromKurus(1000));
        if (!addsUp && kurus.size() == 1) {
            // One sign: the running sums themselves pass the bound.
            QCOMPARE(total, std::nullopt);
            QVERIFY(!figures);
            return;
        }
        if (addsUp) {
            // Computed in plain qint64, which holds because only rows marked as adding up get
            // here.
            qint64 expected = 0;
            for (qint64 amount : std::as_const(kurus))
                expected += amount * times;
            QCOMPARE(total, std::optional(Money::fromKurus(expected)));
            QVERIFY(figures);
            QCOMPARE(figures->categories.constFirst().total, Money::fromKurus(expected));
        }
    }

    void officeChoices_letTheExpensesNameTheirOffice()
    {
        const auto office = [](const QString& id, const QString& name) {
            return CompanyOfficeModel::fromJson({{u"id"_s, id},
                                                 {u"name"_s, name},
                                                 {u"address_line"_s, u"Cad. 1"_s},
                                                 {u"city"_s, u"İstanbul"_s},
                                                 {u"occupancy_type"_s, u"OWNED"_s},
                                                 {u"is_headquarters"_s, false}});
        };
        // Both offices have names of their own, but an expense has the last word. "of-1" has no
        // expenses and keeps "Merkez"; "of-2" is used by an expense without an office name, so the
        // fallback text replaces "Şube"; "of-9" is known only from an expense and takes its name
        // from there. The expense without an office adds no choice.
        const QList<CompanyOfficeModel> offices{office(u"of-1"_s, u"Merkez"_s),
                                                office(u"of-2"_s, u"Şube"_s)};
        const QList<CompanyExpenseModel> expenses{
            officeRulesExpense(u"a"_s, u"OTHER"_s, QDate(2026, 3, 1), 1,
                               {{u"office_id"_s, u"of-2"_s}}),
            officeRulesExpense(u"b"_s, u"OTHER"_s, QDate(2026, 3, 1), 1,
                               {{u"office_id"_s, u"of-9"_s}, {u"office_name"_s, u"Eski depo"_s}}),
            officeRulesExpense(u"c"_s, u"OTHER"_s, QDate(2026, 3, 1), 1)};
        const QList<QPair<QString, QString>> expected{{u"of-1"_s, u"Merkez"_s},
                                                      {u"of-2"_s, u"Arşivlenmiş ofis"_s},
                                                      {u"of-9"_s, u"Eski depo"_s}};
        QCOMPARE(rules::officeChoices(offices, expenses), expected);
    }

    // Categories are listed once each, in the order they first appear, so UTILITIES precedes
    // OFFICE_RENT. A chosen category already in the list is not repeated; one that no expense has
    // any more is appended, so the current choice stays among the options.
    void categoryChoices_keepAVanishedChoice()
    {
        const QList<CompanyExpenseModel> expenses{
            officeRulesExpense(u"a"_s, u"UTILITIES"_s, QDate(2026, 3, 1), 1),
            officeRulesExpense(u"b"_s, u"OFFICE_RENT"_s, QDate(2026, 3, 1), 1),
            officeRulesExpense(u"c"_s, u"UTILITIES"_s, QDate(2026, 3, 1), 1)};
        QCOMPARE(rules::categoryChoices(expenses, std::nullopt),
                 (QStringList{u"UTILITIES"_s, u"OFFICE_RENT"_s}));
        QCOMPARE(rules::categoryChoices(expenses, u"OFFICE_RENT"_s),
                 (QStringList{u"UTILITIES"_s, u"OFFICE_RENT"_s}));
        QCOMPARE(rules::categoryChoices(expenses, u"MARKETING"_s),
                 (QStringList{u"UTILITIES"_s, u"OFFICE_RENT"_s, u"MARKETING"_s}));
    }

    // A missing or null deposit only leaves its row out, while one that is present but unreadable
    // fails the whole detail. Text must be in wire form: "28.000,00" is how an amount is
    // displayed, not how it is sent. A JSON number works too, 28000.5 giving ₺28.000,50.
    void officeDetail_data()
    {
        QTest::addColumn<QJsonValue>("deposit");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("depositRow"); // empty: left out
        QTest::newRow("amount") << QJsonValue(u"28000"_s) << false << u"Depozito: ₺28.000,00"_s;
        QTest::newRow("a number") << QJsonValue(28000.5) << false << u"Depozito: ₺28.000,50"_s;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false << QString();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false << QString();
        QTest::newRow("not a number: the detail fails")
            << QJsonValue(u"abc"_s) << true << QString();
        QTest::newRow("a decimal comma: the detail fails")
            << QJsonValue(u"28.000,00"_s) << true << QString();
        QTest::newRow("beyond any amount: the detail fails")
            << QJsonValue(1e300) << true << QString();
    }
    void officeDetail()
    {
        QFETCH(QJsonValue, deposit);
        QFETCH(bool, fails);
        QFETCH(QString, depositRow);
        QJsonObject json{{u"id"_s, u"of-1"_s},
                         {u"name"_s, u"Merkez ofis"_s},
                         {u"address_line"_s, u"Bağdat Cad. 210"_s},
                         {u"city"_s, u"İstanbul"_s},
                         {u"district"_s, u"  "_s},
                         {u"occupancy_type"_s, u"RENTED"_s},
                         {u"is_headquarters"_s, true},
                         {u"monthly_rent"_s, u"14000.00"_s},
                         {u"rent_payment_day"_s, 5}};
        if (!deposit.isUndefined())
            json.insert(u"deposit_amount"_s, deposit);
        // The expense of "of-2" must not show up, which leaves three sections: the office itself,
        // then "a" and "c" in list order.
        const QList<CompanyExpenseModel> expenses{
            officeRulesExpense(u"a"_s, u"OFFICE_RENT"_s, QDate(2026, 3, 1), 1400000,
                               {{u"office_id"_s, u"of-1"_s}}),
            officeRulesExpense(u"b"_s, u"OTHER"_s, QDate(2026, 3, 2), 100,
                               {{u"office_id"_s, u"of-2"_s}}),
            officeRulesExpense(u"c"_s, u"UTILITIES"_s, QDate(2026, 3, 3), 30000,
                               {{u"office_id"_s, u"of-1"_s}})};
        // Decoding the office must accept even an unreadable deposit, since an exception here
        // would fail the test. The failure is reported by officeDetail, through its empty result.
        const auto detail = rules::officeDetail(CompanyOfficeModel::fromJson(json), expenses);
        QCOMPARE(!detail, fails);
        if (fails)
            return;
        const QList<OfficeDetailSection>& sections = *detail;
        QCOMPARE(sections.size(), 3);
        // The expected rows are built in two steps because the deposit sits between the rent and
        // the payment day. The blank district has no row here.
        QStringList expected{u"Adres: Bağdat Cad. 210"_s, u"Şehir: İstanbul"_s,
                             u"Kullanım: Kiralık"_s, u"Aylık kira: ₺14.000,00"_s};
        if (!depositRow.isEmpty())
            expected << depositRow;
        expected << u"Kira ödeme günü: 5"_s;
        QCOMPARE(sections.at(0).title, u"Ofis bilgileri"_s);
        QCOMPARE(officeRulesShown(sections.at(0)), expected);
        QCOMPARE(sections.at(1).title, u"Gider a"_s);
        QCOMPARE(officeRulesShown(sections.at(1)),
                 (QStringList{u"Tarih: 01.03.2026"_s, u"Tutar: ₺14.000,00"_s,
                              u"Kategori: Ofis kirası"_s}));
        QCOMPARE(sections.at(2).title, u"Gider c"_s);
    }

    void subscriptionDetail_listsItsBills()
    {
        const auto subscription = OfficeSubscriptionModel::fromJson(
            {{u"id"_s, u"sub-1"_s},
             {u"name"_s, u"Merkez elektrik"_s},
             {u"subscription_type"_s, u"ELECTRICITY"_s},
             {u"scope"_s, u"EMPLOYEE"_s},
             {u"provider_name"_s, u"Enerjisa"_s},
             {u"office_name"_s, QJsonValue::Null},
             {u"employee_name"_s, u"Elif Şahin"_s},
             {u"identifiers"_s, QJsonObject{{u"hesap_sozlesme_no"_s, u"40012"_s}}},
             {u"bill_count"_s, 2},
             {u"automatic_payment"_s, false}});
        // The middle bill belongs to another subscription and has month 13, which would fail the
        // detail if it counted. So bills must be picked by subscription before their months are
        // checked. The last bill has no dates or amounts and must still get its section.
        const QList<SubscriptionBillModel> bills = officeRulesRecords<SubscriptionBillModel>(
            {{{u"subscription_id"_s, u"sub-1"_s},
              {u"period_month"_s, 2},
              {u"period_year"_s, 2026},
              {u"invoice_date"_s, u"2026-03-01"_s},
              {u"due_date"_s, u"2026-03-15"_s},
              {u"net_amount"_s, u"1000.00"_s},
              {u"tax_amount"_s, u"200.00"_s},
              {u"total_amount"_s, u"1200.00"_s},
              {u"consumption_amount"_s, 410},
              {u"consumption_unit"_s, u"kWh"_s},
              {u"payment_status"_s, u"PAID"_s},
              {u"paid_on"_s, u"2026-03-10"_s},
              {u"invoice_number"_s, u"EA-1"_s}},
             {{u"subscription_id"_s, u"sub-2"_s}, {u"period_month"_s, 13}},
             {{u"subscription_id"_s, u"sub-1"_s},
              {u"period_month"_s, 3},
              {u"period_year"_s, 2026},
              {u"payment_status"_s, u"PENDING"_s}}});
        const auto sections = rules::subscriptionDetail(subscription, bills);
        QVERIFY(sections);
        QCOMPARE(sections->size(), 3);
        // The null office is shown as "Şirket geneli", although the subscription has employee
        // scope, and the contract number is taken out of the nested identifiers object.
        QCOMPARE(officeRulesShown(sections->at(0)),
                 (QStringList{u"Sağlayıcı: Enerjisa"_s, u"Ofis: Şirket geneli"_s,
                              u"Sözleşme / hesap no: 40012"_s, u"Fatura sayısı: 2"_s}));
        QCOMPARE(sections->at(1).title, u"Şubat 2026"_s);
        // Several rows join two fields: net and tax, amount and unit, payment state and payment
        // day. The title comes from the bill's month and year, not from its invoice date, which
        // lies in March for the February bill.
        QCOMPARE(officeRulesShown(sections->at(1)),
                 (QStringList{u"Fatura tarihi: 01.03.2026"_s, u"Son ödeme: 15.03.2026"_s,
                              u"Net / vergi: ₺1.000,00 / ₺200,00"_s, u"Toplam: ₺1.200,00"_s,
                              u"Tüketim: 410 kWh"_s, u"Ödeme: Ödendi · 10.03.2026"_s,
                              u"Fatura numarası: EA-1"_s}));
        QCOMPARE(sections->at(2).title, u"Mart 2026"_s);
        QVERIFY(officeRulesShown(sections->at(2)).contains(u"Ödeme: Henüz ödenmedi"_s));
    }

    // A bill month must be a whole JSON number from 1 to 12. 0 and 13 are just outside, 2.5 is not
    // whole, and "3" is refused because it is text, even though its value would fit.
    void subscriptionDetail_failsOnABillMonthOutsideTheYear_data()
    {
        QTest::addColumn<QJsonValue>("month");
        QTest::newRow("thirteen") << QJsonValue(13);
        QTest::newRow("zero") << QJsonValue(0);
        QTest::newRow("fraction") << QJsonValue(2.5);
        QTest::newRow("text") << QJsonValue(u"3"_s);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined);
    }
    void subscriptionDetail_failsOnABillMonthOutsideTheYear()
    {
        QFETCH(QJsonValue, month);
        const auto subscription =
            OfficeSubscriptionModel::fromJson({{u"id"_s, u"sub-1"_s},
                                               {u"name"_s, u"Su"_s},
                                               {u"subscription_type"_s, u"WATER"_s},
                                               {u"scope"_s, u"COMPANY"_s},
                                               {u"provider_name"_s, u"İSKİ"_s},
                                               {u"identifiers"_s, QJsonObject{}},
                                               {u"bill_count"_s, 1},
                                               {u"automatic_payment"_s, true}});
        QJsonObject bill{{u"subscription_id"_s, u"sub-1"_s}, {u"period_year"_s, 2026}};
        if (!month.isUndefined())
            bill.insert(u"period_month"_s, month);
        // The bill itself decodes without complaint; the bad month only surfaces when the detail
        // needs it for a section title, and then the whole detail is empty rather than one section
        // short.
        QVERIFY(!rules::subscriptionDetail(subscription, {SubscriptionBillModel::fromJson(bill)}));
    }

    void vehicleDetail_groupsTheKilometreAndListsTheHistory()
    {
        // The blank description and the null next service distance must not appear as rows, while
        // the maintenance type is shown as the code that was sent.
        const VehicleHistory history = VehicleHistory::fromJson(QJsonObject{
            {u"fuel"_s, QJsonArray{QJsonObject{{u"purchased_at"_s, u"2026-03-04"_s},
                                               {u"station_name"_s, u"Opet Moda"_s},
                                               {u"fuel_type"_s, u"Dizel"_s},
                                               {u"litres"_s, 42.5},
                                               {u"unit_price"_s, u"44.90"_s},
                                               {u"total_amount"_s, u"1908.25"_s},
                                               {u"kilometer"_s, 45100}}}},
            {u"maintenance"_s, QJsonArray{QJsonObject{{u"serviced_on"_s, u"2026-02-01"_s},
                                                      {u"maintenance_type"_s, u"OIL_CHANGE"_s},
                                                      {u"description"_s, u" "_s},
                                                      {u"total_amount"_s, u"3500"_s},
                                                      {u"kilometer"_s, 40000},
                                                      {u"next_service_km"_s, QJsonValue::Null}}}}});
        // vehicleDetail returns a plain list, since a broken history already fails while it is
        // decoded. It is wrapped in an optional here only so that it reads like the other detail
        // tests.
        const auto sections =
            std::optional(rules::vehicleDetail(officeRulesVehicle(-1250), history));
        QCOMPARE(sections->size(), 3);
        QCOMPARE(officeRulesShown(sections->at(0)),
                 (QStringList{u"Marka / model: Fiat Doblo"_s, u"Kilometre: 45.200 km"_s,
                              u"Ofis: Merkez ofis"_s,
                              u"Yağ bakım planı: Yağ değişimi 1.250 km gecikti"_s}));
        QCOMPARE(sections->at(1).title, u"Yakıt · 04.03.2026"_s);
        // The formats differ on purpose of the expectations: the vehicle's own reading is grouped
        // as 45.200, while history readings stay ungrouped as 45100. Litres keep a decimal point,
        // and prices use the Turkish comma.
        QCOMPARE(officeRulesShown(sections->at(1)),
                 (QStringList{u"İstasyon: Opet Moda"_s, u"Yakıt: Dizel"_s,
                              u"Litre / birim fiyat: 42.5 L × ₺44,90"_s, u"Tutar: ₺1.908,25"_s,
                              u"Kilometre: 45100 km"_s}));
        QCOMPARE(sections->at(2).title, u"Bakım · 01.02.2026"_s);
        QCOMPARE(
            officeRulesShown(sections->at(2)),
            (QStringList{u"İşlem: OIL_CHANGE"_s, u"Tutar: ₺3.500,00"_s, u"Kilometre: 40000 km"_s}));
    }

    // One row lacks a list entirely, the other has both keys but text in place of a list, so
    // checking only that the keys exist would not be enough.
    void vehicleDetail_needsBothLists_data()
    {
        QTest::addColumn<QJsonObject>("history");
        QTest::newRow("no fuel") << QJsonObject{{u"maintenance"_s, QJsonArray{}}};
        QTest::newRow("maintenance not a list")
            << QJsonObject{{u"fuel"_s, QJsonArray{}}, {u"maintenance"_s, u"yok"_s}};
    }
    // A history without both lists is no history: its answer fails; with both, even empty, the
    // detail shows the vehicle alone.
    void vehicleDetail_needsBothLists()
    {
        QFETCH(QJsonObject, history);
        QVERIFY_THROWS_EXCEPTION(DecodeError, VehicleHistory::fromJson(history));
        const VehicleHistory empty =
            VehicleHistory::fromJson({{u"fuel"_s, QJsonArray{}}, {u"maintenance"_s, QJsonArray{}}});
        QCOMPARE(rules::vehicleDetail(officeRulesVehicle(100), empty).size(), 1);
    }

    // Contracts are picked by vendor id, and the three outcomes stay distinct: a filled list, an
    // empty list when no contract is the vendor's own, and no result at all when one of its
    // contracts cannot be shown. In the last case the numeric title 7 passes decoding and is
    // refused by vendorDetail.
    void vendorDetail_keepsItsOwnContracts()
    {
        const auto vendor =
            VendorModel::fromJson({{u"id"_s, u"ven-1"_s}, {u"name"_s, u"Ak Muhasebe"_s}});
        const QList<VendorContractModel> contracts = officeRulesRecords<VendorContractModel>(
            {{{u"vendor_id"_s, u"ven-2"_s}, {u"title"_s, u"Başkasının"_s}},
             {{u"vendor_id"_s, u"ven-1"_s},
              {u"title"_s, u"Aylık muhasebe"_s},
              {u"service_type"_s, u"Muhasebe"_s},
              {u"periodic_fee"_s, u"7500"_s},
              {u"starts_on"_s, u"2026-01-01"_s},
              {u"payment_day"_s, 10}}});
        const auto sections = rules::vendorDetail(vendor, contracts);
        QVERIFY(sections);
        QCOMPARE(sections->size(), 1);
        QCOMPARE(sections->at(0).title, u"Aylık muhasebe"_s);
        // A missing end date still gets its row, with a dash as value. The dash is not blank, so
        // officeRulesShown keeps it, unlike the absent fields of an office.
        QCOMPARE(officeRulesShown(sections->at(0)),
                 (QStringList{u"Hizmet: Muhasebe"_s, u"Dönemsel ücret: ₺7.500,00"_s,
                              u"Başlangıç: 01.01.2026"_s, u"Bitiş: —"_s, u"Ödeme günü: 10"_s}));
        // Without contracts of its own the detail is empty, which the view shows as such.
        const auto none = rules::vendorDetail(vendor, {contracts.at(0)});
        QVERIFY(none);
        QVERIFY(none->isEmpty());
        // A contract of this vendor without a text title fails the whole detail.
        QVERIFY(!rules::vendorDetail(
            vendor,
            {VendorContractModel::fromJson({{u"vendor_id"_s, u"ven-1"_s}, {u"title"_s, 7}})}));
    }
};

// The generated meta-object code included below needs the complete class, so that include has to
// stay after it. Without it the Q_OBJECT class, being defined in a source file, would lack its
// meta-object, and the test slots could not be found.
VELMORA_GUILESS_TEST(TestOfficeExpenseRules)
#include "tst_office_expense_rules.moc"
