/*
 * Checks the rules behind the planner's month view: which days the grid and the weekday list
 * cover, which people a search lists, which events fall on a day, and how overtime is summed into
 * a text. Events start as JSON laid over a shared fixture and pass through
 * EmployeeCalendarEvent::fromJson, so the rules are tested on parsed events rather than
 * hand-filled ones. Some expected values therefore rest on the fixture's defaults as well as on
 * the rows here. The tests share no mutable state and need no order among themselves.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/staff_calendar/domain/planner_rules.h"
#include "test_registry.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// 3 * 3600 is 10,800 seconds, a fixed +03:00 without daylight saving. It equals the offset written
// in the stamps below, so midnight in the day test and midnight in the stamps are the same
// instant.
const QTimeZone kPlannerRulesZone(3 * 3600);

// Inserting a key that the fixture already has replaces its value, and keys not named keep the
// fixture's. A test thus states only what matters to it, but a changed date, kind or status in the
// fixture can alter results here.
EmployeeCalendarEvent plannerRulesEvent(const QJsonObject& changes)
{
    QJsonObject json = company_operations_fixtures::calendarEvent();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return EmployeeCalendarEvent::fromJson(json, kPlannerRulesZone);
}

// Two hours less a 30 minute break leave 90 planned minutes, so each event that is not cancelled
// adds 1.5 hours to the "Plan" figure of the expected summaries.
QJsonObject plannerOvertime(const QJsonValue& details, const QString& status = u"PLANNED"_s)
{
    return {{u"kind"_s, u"EXTRA"_s},
            {u"status"_s, status},
            {u"starts_at"_s, u"2026-03-05T18:00:00+03:00"_s},
            {u"ends_at"_s, u"2026-03-05T20:00:00+03:00"_s},
            {u"break_minutes"_s, 30},
            {u"overtime_details"_s, details}};
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row. Rename the two together, or the test loses its rows
// and QFETCH fails.
class TestPlannerRules : public QObject {
    Q_OBJECT

private slots:
    void grid_coversTheMonthsWeeks_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("rows");
        // Weeks begin on Monday. 1 March 2026 is a Sunday, so six February days come first, and 6
        // + 31 = 37 cells need 6 rows.
        QTest::newRow("March 2026 starts on a Sunday")
            << QDate(2026, 3, 17) << QDate(2026, 2, 23) << 6;
        // No leading days and 28 of its own fill exactly 4 rows, so the grid is not padded to a
        // fixed height.
        QTest::newRow("February 2027 starts on a Monday")
            << QDate(2027, 2, 10) << QDate(2027, 2, 1) << 4;
        // Five leading days make 5 + 31 = 36 cells, one more than five rows hold.
        QTest::newRow("August 2026 starts on a Saturday")
            << QDate(2026, 8, 1) << QDate(2026, 7, 27) << 6;
        // The month may be given by any of its days, here the last. 1 December is a Tuesday, so 1
        // + 31 = 32 cells take 5 rows.
        QTest::newRow("December 2026") << QDate(2026, 12, 31) << QDate(2026, 11, 30) << 5;
    }
    void grid_coversTheMonthsWeeks()
    {
        QFETCH(QDate, month);
        QFETCH(QDate, start);
        QFETCH(int, rows);
        QCOMPARE(planner_rules::gridStart(month), start);
        QCOMPARE(planner_rules::weekRows(month), rows);
    }

    void weekdays_ofAMonthStartingOnSaturday()
    {
        // August 2026 has five Saturdays and five Sundays, so 31 - 10 = 21 days remain, the first
        // being Monday the 3rd.
        const QList<QDate> days = planner_rules::weekdaysOf(QDate(2026, 8, 20));
        QCOMPARE(days.size(), 21);
        QCOMPARE(days.first(), QDate(2026, 8, 3));
        QVERIFY(!days.contains(QDate(2026, 8, 1)));
        QVERIFY(!days.contains(QDate(2026, 8, 2)));
    }

    void search_lowerCasesNameAndTitle_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("listed");
        // The two spaces occur nowhere in the name or title, so this row passes only if blank
        // input counts as no search.
        QTest::newRow("empty lists all") << u"  "_s << true;
        QTest::newRow("part of the name") << u"şah"_s << true;
        QTest::newRow("the job title") << u" müdür"_s << true;
        // Matches only when name and title are searched as one text with a single space between
        // them.
        QTest::newRow("across name and title") << u"şahin site"_s << true;
        QTest::newRow("I lower-cases to i, not ı") << u"ELIF"_s << true;
        // Lower-casing İ without a Turkish locale gives i followed by a combining dot, so the
        // result differs from the plain "elif" in the name.
        QTest::newRow("dotted İ keeps its dot: no Turkish folding") << u"ELİF"_s << false;
        QTest::newRow("another") << u"murat"_s << false;
    }
    void search_lowerCasesNameAndTitle()
    {
        QFETCH(QString, search);
        QFETCH(bool, listed);
        QCOMPARE(planner_rules::matchesSearch(search, u"Elif Şahin"_s, u"Site müdürü"_s), listed);
    }

    void dayRecords_leaveOutCancelledAndKeepKindsOnce()
    {
        const QList<EmployeeCalendarEvent> events{
            plannerRulesEvent({{u"id"_s, u"a"_s}}),
            plannerRulesEvent({{u"id"_s, u"b"_s}, {u"status"_s, u"CANCELLED"_s}}),
            plannerRulesEvent({{u"id"_s, u"c"_s}, {u"kind"_s, u"TRAINING"_s}}),
            plannerRulesEvent({{u"id"_s, u"d"_s}}),
            // Touching the day at either midnight is not being on it; crossing one is.
            plannerRulesEvent({{u"id"_s, u"endsAtMidnight"_s},
                               {u"starts_at"_s, u"2026-03-04T22:00:00+03:00"_s},
                               {u"ends_at"_s, u"2026-03-05T00:00:00+03:00"_s}}),
            plannerRulesEvent({{u"id"_s, u"startsAtNextMidnight"_s},
                               {u"starts_at"_s, u"2026-03-06T00:00:00+03:00"_s},
                               {u"ends_at"_s, u"2026-03-06T02:00:00+03:00"_s}}),
            plannerRulesEvent({{u"id"_s, u"overnight"_s},
                               {u"starts_at"_s, u"2026-03-05T23:00:00+03:00"_s},
                               {u"ends_at"_s, u"2026-03-06T01:00:00+03:00"_s}})};
        // The argument is the day's first instant, and the day runs up to the next midnight. An
        // event belongs to it when it starts before that end and finishes after this start, which
        // is why "overnight" counts although it ends on the 6th.
        const auto records = planner_rules::dayRecords(
            events, QDateTime(QDate(2026, 3, 5), QTime(0, 0), kPlannerRulesZone));
        QStringList ids;
        for (const EmployeeCalendarEvent& record : records)
            ids.append(record.id);
        // Records keep their input order. "a" and "d" set no times, so they are here because the
        // fixture's own event lies on 5 March 2026.
        QCOMPARE(ids, (QStringList{u"a"_s, u"c"_s, u"d"_s, u"overnight"_s}));
        // "a", "d" and "overnight" share the fixture's kind, yet SHIFT appears once.
        QCOMPARE(planner_rules::kindsOf(records), (QStringList{u"SHIFT"_s, u"TRAINING"_s}));
    }

    void overtimeSummary_addsPlansAndAmounts_data()
    {
        QTest::addColumn<QList<QJsonObject>>("events");
        QTest::addColumn<QString>("summary");
        // Amounts may come as text or as a number, and both are shown with two decimals. The state
        // picks the total: APPROVED goes to the amount to be paid, PAID to the amount already
        // paid.
        QTest::newRow("approved text and paid number")
            << QList<QJsonObject>{plannerOvertime(QJsonObject{{u"state"_s, u"APPROVED"_s},
                                                              {u"amount"_s, u"150.5"_s}}),
                                  plannerOvertime(
                                      QJsonObject{{u"state"_s, u"PAID"_s}, {u"amount"_s, 200}})}
            << u"Bu ay mesai · Plan: 3.0 sa · Gerçekleşen: 0.0 sa\nOnay bekleyen: 0 · "
               u"Ödenecek: 150.50 TL · Ödenen: 200.00 TL"_s;
        // Minutes of the approved and the ACTUAL event both count: 95 + 103 = 198, or 3.3 hours.
        // Only the ACTUAL one awaits approval. The unreadable amount adds nothing but does not
        // void the summary.
        QTest::newRow("a comma amount counts 0, actual minutes are whole")
            << QList<QJsonObject>{plannerOvertime(QJsonObject{{u"state"_s, u"APPROVED"_s},
                                                              {u"amount"_s, u"150,50"_s},
                                                              {u"minutes"_s, 95.9}}),
                                  plannerOvertime(
                                      QJsonObject{{u"state"_s, u"ACTUAL"_s}, {u"minutes"_s, 103}})}
            << u"Bu ay mesai · Plan: 3.0 sa · Gerçekleşen: 3.3 sa\nOnay bekleyen: 1 · "
               u"Ödenecek: 0.00 TL · Ödenen: 0.00 TL"_s;
        // Cancelling removes the plan hours and the paid 500 alike, but the result is still a
        // text, not an empty optional.
        QTest::newRow("a cancelled overtime alone has zero figures")
            << QList<QJsonObject>{plannerOvertime(
                   QJsonObject{{u"state"_s, u"PAID"_s}, {u"amount"_s, 500}}, u"CANCELLED"_s)}
            << u"Bu ay mesai · Plan: 0.0 sa · Gerçekleşen: 0.0 sa\nOnay bekleyen: 0 · "
               u"Ödenecek: 0.00 TL · Ödenen: 0.00 TL"_s;
    }
    void overtimeSummary_addsPlansAndAmounts()
    {
        QFETCH(QList<QJsonObject>, events);
        QFETCH(QString, summary);
        QList<EmployeeCalendarEvent> read;
        for (const QJsonObject& event : events)
            read.append(plannerRulesEvent(event));
        QCOMPARE(planner_rules::overtimeSummary(read), std::optional(summary));
    }

    // A service gone wrong: minutes beyond any real span count as none, and amounts whose sum
    // passes the bound give no summary (the planner's load refuses them).
    void overtimeSummary_withHugeFigures_staysBounded_data()
    {
        QTest::addColumn<QJsonValue>("minutes");
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("summary"); // empty: none
        const QString zeroActual = u"Bu ay mesai · Plan: %1 sa · Gerçekleşen: 0.0 sa\nOnay "
                                   u"bekleyen: 0 · Ödenecek: 0.00 TL · Ödenen: 0.00 TL"_s;
        QTest::newRow("two of 9e18 minutes")
            << QJsonValue(9e18) << QJsonValue(0) << 2 << zeroActual.arg(u"3.0"_s);
        QTest::newRow("1e308 minutes")
            << QJsonValue(1e308) << QJsonValue(0) << 1 << zeroActual.arg(u"1.5"_s);
        QTest::newRow("negative minutes")
            << QJsonValue(-90) << QJsonValue(0) << 1 << zeroActual.arg(u"1.5"_s);
        // 2 × 2,147,483,647 = 4,294,967,294 minutes, or 71,582,788.2 hours. The sum no longer fits
        // a signed 32-bit int, so it has to be kept in a wider type.
        QTest::newRow("largest int of minutes, twice")
            << QJsonValue(2147483647.0) << QJsonValue(0) << 2
            << u"Bu ay mesai · Plan: 3.0 sa · Gerçekleşen: 71582788.2 sa\nOnay bekleyen: 0 · "
               u"Ödenecek: 0.00 TL · Ödenen: 0.00 TL"_s;
        // Thirty times the largest int is 64,424,509,410 minutes, about 1,073,741,823.5 hours, so
        // the cap is shown with a plus sign. The plan is unaffected: 30 × 1.5 = 45.0.
        QTest::newRow("largest int of minutes, thirty times: hours past the shown cap")
            << QJsonValue(2147483647.0) << QJsonValue(0) << 30
            << u"Bu ay mesai · Plan: 45.0 sa · Gerçekleşen: 999999999.0+ sa\nOnay bekleyen: 0 · "
               u"Ödenecek: 0.00 TL · Ödenen: 0.00 TL"_s;
        // In hundredths the sum is 9224 × 10^15 = 9.224e18, just past the signed 64-bit maximum of
        // about 9.2234e18, while 9,223 such amounts would still fit.
        QTest::newRow("9,224 amounts at the bound")
            << QJsonValue() << QJsonValue(u"10000000000000.00"_s) << 9224 << QString();
    }
    void overtimeSummary_withHugeFigures_staysBounded()
    {
        QFETCH(QJsonValue, minutes);
        QFETCH(QJsonValue, amount);
        QFETCH(int, copies);
        QFETCH(QString, summary);
        QJsonObject details{{u"state"_s, u"PAID"_s}, {u"amount"_s, amount}};
        if (!minutes.isUndefined())
            details.insert(u"minutes"_s, minutes);
        const EmployeeCalendarEvent event = plannerRulesEvent(plannerOvertime(details));
        const QList<EmployeeCalendarEvent> events(copies, event);
        // An empty text in the table stands for no summary at all, so a rule that returned an
        // empty string instead of nullopt would fail here.
        QCOMPARE(planner_rules::overtimeSummary(events),
                 summary.isEmpty() ? std::nullopt : std::optional(summary));
    }
};

// The .moc include that follows is needed because Q_OBJECT sits in a source file and not in a
// header. Without it the class's meta-object code would be missing at link time.
VELMORA_GUILESS_TEST(TestPlannerRules)
#include "tst_planner_rules.moc"
