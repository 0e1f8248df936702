/*
 * Checks how EmployeeCalendarRepository turns calls into requests and JSON answers into typed
 * events. Request tests give the bench an answer, await the call, then compare the request that
 * went out by method, path, query and body. Reading tests feed JSON through the repository or
 * straight into fromJson and look at time zones, whole-number rules and what raises DecodeError.
 * The others cover which days an event is on and the label tables. The calendar's zone is handed
 * in explicitly, apart from the machine's.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "await.h"
#include "core/network/http_error.h"
#include "features/tenant/staff_calendar/data/bulk_planning_answer.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "features/tenant/staff_calendar/domain/calendar_labels.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::company_operations_fixtures;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Istanbul's wall clock, whatever the machine's zone.
const QTimeZone kCalendarZone(3 * 3600);

// The start of a day in the calendar's zone, used both as a list bound and as the day given to
// onDay. As an end bound, 1 April closes March and is 31 March 21:00 UTC.
QDateTime calendarMidnight(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), kCalendarZone);
}

// Replaces only the two times of the fixture event. A text with an offset keeps its instant; one
// without is read at +03:00.
EmployeeCalendarEvent calendarEventFrom(const QString& startsAt, const QString& endsAt)
{
    return EmployeeCalendarEvent::fromJson(
        with(with(calendarEvent(), u"starts_at"_s, startsAt), u"ends_at"_s, endsAt), kCalendarZone);
}

} // namespace

// Most tests change a key or two of the calendarEvent fixture and rely on its other values: a
// start on 5 March 2026 at 09:00 (+03:00), revision 3 and a break of 60 minutes. A change to the
// fixture changes what is expected here.
class TestEmployeeCalendarRepository : public QObject {
    Q_OBJECT

private:
    // Built anew for each test, so answers and recorded requests do not carry over. It is declared
    // before the repository, which points to its client, so it is also destroyed after it.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<EmployeeCalendarRepository> m_repository;

private slots:
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        // The company id given here is the tenant_id that the request checks expect in each query.
        m_repository = std::make_unique<EmployeeCalendarRepository>(
            CompanyScope{&m_bench->client(), u"t-1"_s}, kCalendarZone);
    }
    void cleanup()
    {
        // The repository goes first, because its scope holds a pointer to the bench's client.
        m_repository.reset();
        m_bench.reset();
    }

    // A month asked for by its local midnights goes as UTC instants of the calendar's zone.
    void list_sendsTheMonthAsUtcInstants_data()
    {
        QTest::addColumn<QDate>("firstDay");
        QTest::addColumn<QString>("startsAt");
        QTest::addColumn<QString>("endsAt");
        // Midnight on 1 March at +03:00 is 21:00 UTC the day before, 28 February. The end is the
        // next month's first midnight, 1 April, and so 31 March 21:00 UTC.
        QTest::newRow("March 2026")
            << QDate(2026, 3, 1) << u"2026-02-28T21:00:00.000Z"_s << u"2026-03-31T21:00:00.000Z"_s;
        // Adding a month to 1 December gives 1 January 2027, whose midnight at +03:00 is still 31
        // December in UTC.
        QTest::newRow("December ends on the next year's first day")
            << QDate(2026, 12, 1) << u"2026-11-30T21:00:00.000Z"_s << u"2026-12-31T21:00:00.000Z"_s;
    }
    void list_sendsTheMonthAsUtcInstants()
    {
        QFETCH(QDate, firstDay);
        QFETCH(QString, startsAt);
        QFETCH(QString, endsAt);
        // Set before the call. An empty list is enough, since only the request is looked at.
        m_bench->answer("GET", u"/company-operations/employees/emp-1/calendar"_s, QJsonArray{});

        // These midnights are built without a zone, so they are the machine's local time, unlike
        // calendarMidnight. The expected texts are the same wall dates taken at +03:00.
        await(m_repository->list(u"emp-1"_s, QDateTime(firstDay, QTime(0, 0)),
                                 QDateTime(firstDay.addMonths(1), QTime(0, 0))));

        m_bench->verifyOnlyRequest(
            {"GET",
             u"/company-operations/employees/emp-1/calendar"_s,
             {{u"tenant_id"_s, u"t-1"_s}, {u"starts_at"_s, startsAt}, {u"ends_at"_s, endsAt}},
             kNoBody});
    }

    void list_readsEventsInTheCalendarsZone()
    {
        // The second event has no employee_id and a null break. Both are tolerated and read as an
        // empty id and 0 minutes.
        m_bench->answer(
            "GET", u"/company-operations/employees/emp-1/calendar"_s,
            QJsonArray{calendarEvent(u"ev-2"_s), with(without(calendarEvent(), u"employee_id"_s),
                                                      u"break_minutes"_s, kNull)});
        const auto events = await(m_repository->list(u"emp-1"_s, calendarMidnight(2026, 3, 1),
                                                     calendarMidnight(2026, 4, 1)));
        QCOMPARE(events.size(), 2);
        // The events keep the order of the answer.
        QCOMPARE(events.at(0).id, u"ev-2"_s);
        // time() is the wall clock in the event's own zone, so 09:00 shows that the start was
        // placed at +03:00 and not left in UTC.
        QCOMPARE(events.at(0).startsAt.time(), QTime(9, 0));
        QCOMPARE(events.at(0).revision, 3);
        QCOMPARE(events.at(1).employeeId, QString());
        QCOMPARE(events.at(1).breakMinutes, 0);
    }

    // Each row spoils one key. Revision and kind must be there, both times must be readable texts,
    // and a break that is present and not null must be a whole number an int can hold.
    void list_failsWholeOnOneBrokenEvent_data()
    {
        QTest::addColumn<QJsonObject>("broken");
        QTest::newRow("no revision") << without(calendarEvent(), u"revision"_s);
        QTest::newRow("start not a text") << with(calendarEvent(), u"starts_at"_s, 5);
        QTest::newRow("unreadable end") << with(calendarEvent(), u"ends_at"_s, u"yarın"_s);
        QTest::newRow("no kind") << without(calendarEvent(), u"kind"_s);
        // A whole number, but far above 2147483647, the largest int.
        QTest::newRow("break minutes 1e12") << with(calendarEvent(), u"break_minutes"_s, 1e12);
        QTest::newRow("break minutes 2.5") << with(calendarEvent(), u"break_minutes"_s, 2.5);
        // A number inside a text is not converted.
        QTest::newRow("break minutes as text") << with(calendarEvent(), u"break_minutes"_s, u"5"_s);
    }
    void list_failsWholeOnOneBrokenEvent()
    {
        QFETCH(QJsonObject, broken);
        // A good event comes first, so the failure shows that one bad event is not quietly left
        // out: the caller gets no list at all.
        m_bench->answer("GET", u"/company-operations/employees/emp-1/calendar"_s,
                        QJsonArray{calendarEvent(), broken});
        awaitFailure<DecodeError>(m_repository->list(u"emp-1"_s, calendarMidnight(2026, 3, 1),
                                                     calendarMidnight(2026, 4, 1)));
    }

    // Only a missing or wrongly typed key fails an event: one that ends before it starts is
    // read as it came, and is on the days its own start and end give it.
    void list_readsAnEventEndingBeforeItStarts_asItCame()
    {
        // 05:59:59 UTC is 08:59:59 at +03:00, one second before the fixture's start at 09:00.
        m_bench->answer("GET", u"/company-operations/employees/emp-1/calendar"_s,
                        QJsonArray{calendarEvent(), with(calendarEvent(u"ev-2"_s), u"ends_at"_s,
                                                         u"2026-03-05T05:59:59Z"_s)});
        const auto events = await(m_repository->list(u"emp-1"_s, calendarMidnight(2026, 3, 1),
                                                     calendarMidnight(2026, 4, 1)));
        QCOMPARE(events.size(), 2);
        const EmployeeCalendarEvent& odd = events.at(1);
        QCOMPARE(odd.id, u"ev-2"_s);
        QCOMPARE(odd.startsAt, QDateTime(QDate(2026, 3, 5), QTime(9, 0), kCalendarZone));
        QCOMPARE(odd.endsAt, QDateTime(QDate(2026, 3, 5), QTime(8, 59, 59), kCalendarZone));
        // The start is before the sixth's midnight and the end after the fifth's, so the fifth
        // holds it. On the fourth the start comes too late, and on the sixth the end comes too
        // early.
        QVERIFY(odd.onDay(calendarMidnight(2026, 3, 5)));
        QVERIFY(!odd.onDay(calendarMidnight(2026, 3, 4)));
        QVERIFY(!odd.onDay(calendarMidnight(2026, 3, 6)));
    }

    // The break goes back as the event form sent it: any whole number, a sign included, so a
    // month that holds an odd one still opens.
    void list_readsTheBreakAsSent_data()
    {
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<int>("breakMinutes");
        QTest::newRow("-5, as the form sends it") << QJsonValue(-5) << -5;
        QTest::newRow("-15") << QJsonValue(-15) << -15;
        QTest::newRow("0") << QJsonValue(0) << 0;
        QTest::newRow("null reads 0") << QJsonValue(QJsonValue::Null) << 0;
        // Undefined is only this table's mark for a missing key; the test removes the key for it.
        QTest::newRow("absent reads 0") << QJsonValue(QJsonValue::Undefined) << 0;
        QTest::newRow("the largest int") << QJsonValue(2147483647) << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so negating that
        // literal would give a wider type than the column's.
        QTest::newRow("the smallest int") << QJsonValue(-2147483647 - 1) << -2147483647 - 1;
    }
    void list_readsTheBreakAsSent()
    {
        QFETCH(QJsonValue, sent);
        QFETCH(int, breakMinutes);
        QJsonObject odd = calendarEvent(u"ev-2"_s);
        // Removing the key keeps this case apart from the null row, where the key is present.
        if (sent.isUndefined())
            odd.remove(u"break_minutes"_s);
        else
            odd.insert(u"break_minutes"_s, sent);
        m_bench->answer("GET", u"/company-operations/employees/emp-1/calendar"_s,
                        QJsonArray{calendarEvent(), odd});
        const auto events = await(m_repository->list(u"emp-1"_s, calendarMidnight(2026, 3, 1),
                                                     calendarMidnight(2026, 4, 1)));
        QCOMPARE(events.size(), 2);
        // The ordinary event beside the odd one keeps its own break.
        QCOMPARE(events.at(0).breakMinutes, 60);
        QCOMPARE(events.at(1).breakMinutes, breakMinutes);
    }

    // New York's clocks skip 02:00-03:00 on 8 March 2026. A wall time in that gap is a readable
    // text, not a broken answer: it reads as the instant the clocks moved to (03:30 EDT), whether
    // the zone is the machine's or only the calendar's.
    void fromJson_aWallTimeInTheGap_readsAfterTheGap_data()
    {
        QTest::addColumn<bool>("machineInNewYork");
        QTest::addColumn<QString>("endsAt");
        QTest::addColumn<QDateTime>("expected"); // UTC
        // 02:30 counted with the winter offset of -05:00 is 07:30 UTC, and by then the clocks show
        // 03:30 at -04:00. The rows all expect this one instant.
        const QDateTime afterTheGap(QDate(2026, 3, 8), QTime(7, 30), Qt::UTC);
        QTest::newRow("machine in New York, gap")
            << true << u"2026-03-08T02:30:00"_s << afterTheGap;
        // The machine is on UTC here, where 02:30 exists that night. The row passes only if the
        // text is read in the calendar's zone.
        QTest::newRow("calendar in New York only, gap")
            << false << u"2026-03-08T02:30:00"_s << afterTheGap;
        QTest::newRow("machine in New York, after the gap")
            << true << u"2026-03-08T03:30:00"_s << afterTheGap;
        // The offset already fixes the instant, 02:30 plus five hours, so no gap rule is needed.
        QTest::newRow("machine in New York, with an offset")
            << true << u"2026-03-08T02:30:00-05:00"_s
            << QDateTime(QDate(2026, 3, 8), QTime(7, 30), Qt::UTC);
    }
    void fromJson_aWallTimeInTheGap_readsAfterTheGap()
    {
        QFETCH(bool, machineInNewYork);
        QFETCH(QString, endsAt);
        QFETCH(QDateTime, expected);
        // A variable that was not set comes back as a null array, which differs from one set to an
        // empty text. That difference decides below whether TZ is unset or put back.
        const QByteArray savedZone = qgetenv("TZ");
        qputenv("TZ", machineInNewYork ? "America/New_York" : "UTC");
        // TZ belongs to the whole process. The guard restores it even when a failed check returns
        // early, so later tests do not run in New York's zone.
        const auto restore = qScopeGuard(
            [savedZone] { savedZone.isNull() ? qunsetenv("TZ") : qputenv("TZ", savedZone); });
        const QTimeZone newYork("America/New_York");
        QVERIFY(newYork.isValid());
        const QJsonObject json = with(
            with(calendarEvent(), u"starts_at"_s, u"2026-03-08T01:00:00"_s), u"ends_at"_s, endsAt);
        // The system zone is asked for only after TZ has been set, since it is looked up from
        // there.
        const EmployeeCalendarEvent event = EmployeeCalendarEvent::fromJson(
            json, machineInNewYork ? QTimeZone::systemTimeZone() : newYork);
        QCOMPARE(event.endsAt.toUTC(), expected);
        // The start at 01:00 lies before the gap, so it takes the winter offset: 06:00 UTC. Only
        // the end is moved.
        QCOMPARE(event.startsAt.toUTC(), QDateTime(QDate(2026, 3, 8), QTime(6, 0), Qt::UTC));
    }

    // The overtime's recorded times go through the instant rule in the calendar's zone (New York
    // here, whatever the machine's), the rest through the count and day rules.
    void fromJson_overtimeDetails_readTyped_data()
    {
        QTest::addColumn<QJsonObject>("details");
        // When this is false, fromJson must throw, and the columns after it are fillers that are
        // not compared.
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QDateTime>("actualStart"); // UTC; invalid: none
        QTest::addColumn<std::optional<int>>("breakMinutes");
        QTest::addColumn<std::optional<QString>>("paidOn");
        const QDateTime none;
        const std::optional<int> noBreak;
        const std::optional<QString> unpaid;
        // Takes any JSON value, so the same helper makes good starts, null and wrong types.
        const auto start = [](const QJsonValue& value) {
            return QJsonObject{{u"state"_s, u"ACTUAL"_s}, {u"starts_at"_s, value}};
        };
        // An empty object still means there is overtime, with PLANNED as its state. A missing or
        // null object means none, as fromJson_withoutOvertimeDetails_hasNoOvertime checks.
        QTest::newRow("no keys: planned")
            << QJsonObject() << true << u"PLANNED"_s << none << noBreak << unpaid;
        QTest::newRow("wall time in the gap reads after it")
            << start(u"2026-03-08T02:30:00"_s) << true << u"ACTUAL"_s
            << QDateTime(QDate(2026, 3, 8), QTime(7, 30), Qt::UTC) << noBreak << unpaid;
        // 10:30 in New York on 5 March, before the clocks change, is 15:30 UTC.
        QTest::newRow("wall time is the calendar's")
            << start(u"2026-03-05T10:30:00"_s) << true << u"ACTUAL"_s
            << QDateTime(QDate(2026, 3, 5), QTime(15, 30), Qt::UTC) << noBreak << unpaid;
        // The milliseconds are kept, and Z takes precedence over the calendar's zone for the
        // instant.
        QTest::newRow("instant with an offset")
            << start(u"2026-03-05T15:30:00.250Z"_s) << true << u"ACTUAL"_s
            << QDateTime(QDate(2026, 3, 5), QTime(15, 30, 0, 250), Qt::UTC) << noBreak << unpaid;
        QTest::newRow("null start reads none")
            << start(kNull) << true << u"ACTUAL"_s << none << noBreak << unpaid;
        // Null means no start yet, but a text that cannot be read fails the event. A bare number
        // fails as well and is not taken for a timestamp.
        QTest::newRow("start that is no instant")
            << start(u"dün"_s) << false << QString() << none << noBreak << unpaid;
        QTest::newRow("start as a number")
            << start(1700000000) << false << QString() << none << noBreak << unpaid;
        QTest::newRow("break and paid day") << QJsonObject{{u"state"_s, u"PAID"_s},
                                                           {u"break_minutes"_s, 15},
                                                           {u"paid_on"_s, u"2026-03-12"_s}}
                                            << true << u"PAID"_s << none << std::optional<int>(15)
                                            << std::optional(u"2026-03-12"_s);
        // The paid day is held as text and is not parsed: neither the time part nor the zone is
        // cut off or converted.
        QTest::newRow("paid day kept as it came")
            << QJsonObject{{u"state"_s, u"PAID"_s}, {u"paid_on"_s, u"2026-03-12T21:30:00Z"_s}}
            << true << u"PAID"_s << none << noBreak << std::optional(u"2026-03-12T21:30:00Z"_s);
        QTest::newRow("paid day that is no day, as it came")
            << QJsonObject{{u"state"_s, u"PAID"_s}, {u"paid_on"_s, u"dün"_s}} << true << u"PAID"_s
            << none << noBreak << std::optional(u"dün"_s);
        // Here a wrong type counts as absent, more lenient than the start and the state, which
        // fail the event.
        QTest::newRow("paid day that is no text reads none")
            << QJsonObject{{u"state"_s, u"PAID"_s}, {u"paid_on"_s, 20260312}} << true << u"PAID"_s
            << none << noBreak << unpaid;
        QTest::newRow("negative break, as the form sends it")
            << QJsonObject{{u"break_minutes"_s, -10}} << true << u"PLANNED"_s << none
            << std::optional<int>(-10) << unpaid;
        // The break follows the same whole-number rule as the event's own break, so a fraction
        // fails while -10 passes.
        QTest::newRow("break of a minute and a half")
            << QJsonObject{{u"break_minutes"_s, 1.5}} << false << QString() << none << noBreak
            << unpaid;
        QTest::newRow("state that is no text")
            << QJsonObject{{u"state"_s, 3}} << false << QString() << none << noBreak << unpaid;
    }
    void fromJson_overtimeDetails_readTyped()
    {
        QFETCH(QJsonObject, details);
        QFETCH(bool, readable);
        QFETCH(QString, state);
        QFETCH(QDateTime, actualStart);
        QFETCH(std::optional<int>, breakMinutes);
        QFETCH(std::optional<QString>, paidOn);
        const QTimeZone newYork("America/New_York");
        QVERIFY(newYork.isValid());
        const QJsonObject json = with(calendarEvent(), u"overtime_details"_s, details);
        if (!readable) {
            // The broken value sits inside the overtime details, yet the whole event must fail,
            // not just its overtime.
            QVERIFY_THROWS_EXCEPTION(DecodeError, EmployeeCalendarEvent::fromJson(json, newYork));
            return;
        }
        const EmployeeCalendarEvent event = EmployeeCalendarEvent::fromJson(json, newYork);
        QVERIFY(event.overtime);
        QCOMPARE(event.overtime->state, state);
        // An invalid expected time means none, so both sides must agree on presence before the
        // value is read.
        QCOMPARE(event.overtime->actualStart.has_value(), actualStart.isValid());
        if (actualStart.isValid()) {
            QCOMPARE(event.overtime->actualStart->toUTC(), actualStart);
            // Comparing instants would not show the zone. This makes sure that even a start sent
            // with Z is carried in the calendar's zone.
            QCOMPARE(event.overtime->actualStart->timeZone(), newYork);
        }
        // No row gives an actual end, and the event's own end must not be taken in its place.
        QVERIFY(!event.overtime->actualEnd);
        QCOMPARE(event.overtime->breakMinutes, breakMinutes);
        QCOMPARE(event.overtime->paidOn, paidOn);
    }

    // The key may be absent or null; both leave the overtime empty, so callers have to test it
    // before use.
    void fromJson_withoutOvertimeDetails_hasNoOvertime()
    {
        QVERIFY(!EmployeeCalendarEvent::fromJson(calendarEvent(), kCalendarZone).overtime);
        QVERIFY(!EmployeeCalendarEvent::fromJson(
                     with(calendarEvent(), u"overtime_details"_s, kNull), kCalendarZone)
                     .overtime);
    }

    // An event is on a day when it starts before the next midnight and ends after the day's own.
    // Touching a midnight is not enough: an end at 00:00 on the fifth does not reach the fifth,
    // and a start at 00:00 on the sixth does not reach back to it.
    void onDay_comparesStrictlyAtBothMidnights_data()
    {
        QTest::addColumn<QString>("startsAt");
        QTest::addColumn<QString>("endsAt");
        QTest::addColumn<bool>("onFifth");
        QTest::addColumn<bool>("onSixth");
        // Local times (+03:00): 5 March 00:00 is 4 March 21:00 UTC.
        QTest::newRow("ends exactly at the fifth's midnight")
            << u"2026-03-04T20:00:00+03:00"_s << u"2026-03-05T00:00:00+03:00"_s << false << false;
        QTest::newRow("starts exactly at the sixth's midnight")
            << u"2026-03-06T00:00:00+03:00"_s << u"2026-03-06T08:00:00+03:00"_s << false << true;
        // Starts before the sixth's midnight and ends after it, so it meets the test for both
        // days.
        QTest::newRow("22:00 to 06:00 is on both days")
            << u"2026-03-05T22:00:00+03:00"_s << u"2026-03-06T06:00:00+03:00"_s << true << true;
        // Read as UTC, this event would start at 03:00 and end at 11:00 at +03:00 and give the
        // same days; the row shows that a text without an offset is accepted.
        QTest::newRow("a wall-clock time without zone is the calendar's")
            << u"2026-03-05T00:00:00"_s << u"2026-03-05T08:00:00"_s << true << false;
    }
    void onDay_comparesStrictlyAtBothMidnights()
    {
        QFETCH(QString, startsAt);
        QFETCH(QString, endsAt);
        QFETCH(bool, onFifth);
        QFETCH(bool, onSixth);
        const EmployeeCalendarEvent event = calendarEventFrom(startsAt, endsAt);
        QCOMPARE(event.onDay(calendarMidnight(2026, 3, 5)), onFifth);
        QCOMPARE(event.onDay(calendarMidnight(2026, 3, 6)), onSixth);
    }

    // A last-day-of-month event reaches into the next month's first day.
    void onDay_carriesIntoTheNextYear()
    {
        // The end at 06:00 on 1 January is after that day's midnight, so the event is on both days
        // although month and year change. It is before the midnight of the 2nd, which stays empty.
        const auto event =
            calendarEventFrom(u"2026-12-31T22:00:00+03:00"_s, u"2027-01-01T06:00:00+03:00"_s);
        QVERIFY(event.onDay(calendarMidnight(2026, 12, 31)));
        QVERIFY(event.onDay(calendarMidnight(2027, 1, 1)));
        QVERIFY(!event.onDay(calendarMidnight(2027, 1, 2)));
    }

    // A save is judged by its status alone: an empty 204, a list and an object must all pass
    // without a DecodeError. Bulk planning does read its answer and refuses a list.
    void save_sendsTheBodyAsMadeAndAcceptsAnyAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("no body") << QByteArray() << 204;
        QTest::newRow("a list") << QByteArray("[]") << 200;
        QTest::newRow("an object") << QByteArray(R"({"id":"ev-1"})") << 200;
    }
    void save_sendsTheBodyAsMadeAndAcceptsAnyAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        // Title and location carry spaces at both ends and the notes are empty, to show what the
        // repository does to texts before sending.
        const CalendarEventEdit edit{
            .kind = u"SHIFT"_s,
            .title = u" Gece "_s,
            .start = QDateTime(QDate(2026, 3, 5), QTime(22, 0), kCalendarZone),
            .end = QDateTime(QDate(2026, 3, 6), QTime(6, 0), kCalendarZone),
            .location = u" Depo "_s,
            .notes = u""_s,
            .status = u"PLANNED"_s,
            .revision = 7,
            .breakMinutes = 30};
        m_bench->answerRaw("PUT", u"/company-operations/employees/emp-1/calendar/ev-1"_s, answer,
                           status);
        await(m_repository->save(u"emp-1"_s, edit, u"ev-1"_s));
        // Texts go out trimmed, and empty notes are still sent as a key. 22:00 and 06:00 at +03:00
        // become 19:00 and 03:00 UTC, both on the right dates. repeat_weeks is 1 although the edit
        // does not set it, and the revision is passed on unchanged.
        m_bench->verifyOnlyRequest({"PUT",
                                    u"/company-operations/employees/emp-1/calendar/ev-1"_s,
                                    {{u"tenant_id"_s, u"t-1"_s}},
                                    QJsonObject{{u"kind"_s, u"SHIFT"_s},
                                                {u"title"_s, u"Gece"_s},
                                                {u"starts_at"_s, u"2026-03-05T19:00:00.000Z"_s},
                                                {u"ends_at"_s, u"2026-03-06T03:00:00.000Z"_s},
                                                {u"location"_s, u"Depo"_s},
                                                {u"notes"_s, u""_s},
                                                {u"status"_s, u"PLANNED"_s},
                                                {u"revision"_s, 7},
                                                {u"repeat_weeks"_s, 1},
                                                {u"break_minutes"_s, 30}}});
    }

    void bulk_sendsExactlyFourKeysAndReadsTheAnswer()
    {
        // The answer deliberately does not fit the request: it says saved although a preview is
        // asked for, and counts 3 for two employees and one entry. The result must repeat the
        // answer and not be worked out from the arguments.
        const QJsonObject answer{
            {u"saved"_s, true},
            {u"count"_s, 3},
            {u"conflicts"_s, QJsonArray{QJsonObject{{u"employee_id"_s, u"emp-2"_s}}}}};
        m_bench->answer("POST", u"/company-operations/employee-planning/bulk"_s, answer);
        // Entry times are texts and go out as written, with their offset, while save converts its
        // times to UTC. The padded notes are trimmed here too.
        const QList<BulkPlanningEntry> entries{{.kind = u"EXTRA"_s,
                                                .title = u"Mesai"_s,
                                                .startsAt = u"2026-03-05T18:00:00+03:00"_s,
                                                .endsAt = u"2026-03-05T20:00:00+03:00"_s,
                                                .breakMinutes = 15,
                                                .notes = u" Not "_s,
                                                .location = u""_s}};

        const BulkPlanningAnswer result =
            await(m_repository->bulk({u"emp-1"_s, u"emp-2"_s}, entries, true, false));

        QVERIFY(result.saved);
        QCOMPARE(result.count, 3);
        QCOMPARE(result.conflicts.size(), 1);
        // This clash has nothing but an employee_id, so its other fields may be missing.
        QCOMPARE(result.conflicts.first().employeeId, u"emp-2"_s);
        m_bench->verifyOnlyRequest(
            {"POST",
             u"/company-operations/employee-planning/bulk"_s,
             {{u"tenant_id"_s, u"t-1"_s}},
             QJsonObject{{u"employee_ids"_s, QJsonArray{u"emp-1"_s, u"emp-2"_s}},
                         {u"entries"_s,
                          QJsonArray{QJsonObject{{u"kind"_s, u"EXTRA"_s},
                                                 {u"title"_s, u"Mesai"_s},
                                                 {u"starts_at"_s, u"2026-03-05T18:00:00+03:00"_s},
                                                 {u"ends_at"_s, u"2026-03-05T20:00:00+03:00"_s},
                                                 {u"break_minutes"_s, 15},
                                                 {u"notes"_s, u"Not"_s},
                                                 {u"location"_s, u""_s}}}},
                         {u"preview"_s, true},
                         {u"skip_conflicts"_s, false}}});
    }

    // The plan's answer, read once: a count must be a whole number of 0 or more, the clashes a
    // list; a clash's unreadable start shows as none.
    void bulkAnswer_readsTheCountAndClashes_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<int>("count"); // -1: the answer fails
        QTest::addColumn<int>("clashes");
        // The start is no date on purpose: it must not fail the answer.
        const QJsonArray one{QJsonObject{{u"employee_id"_s, u"emp-1"_s},
                                         {u"starts_at"_s, u"dün"_s},
                                         {u"message"_s, u"Çakışıyor"_s}}};
        // These rows have no saved key, and the answer is still readable without it.
        QTest::newRow("preview") << QJsonObject{{u"count"_s, 4}, {u"conflicts"_s, one}} << 4 << 1;
        QTest::newRow("nothing to make")
            << QJsonObject{{u"count"_s, 0}, {u"conflicts"_s, QJsonArray()}} << 0 << 0;
        QTest::newRow("count -5") << QJsonObject{{u"count"_s, -5}, {u"conflicts"_s, one}} << -1
                                  << 0;
        // A whole number, but too large for an int. It must fail and not be cut down to one.
        QTest::newRow("count 1e300")
            << QJsonObject{{u"count"_s, 1e300}, {u"conflicts"_s, one}} << -1 << 0;
        QTest::newRow("count 2.5")
            << QJsonObject{{u"count"_s, 2.5}, {u"conflicts"_s, one}} << -1 << 0;
        // A missing list fails, while an empty one is a good answer with no clashes.
        QTest::newRow("no clashes list") << QJsonObject{{u"count"_s, 2}} << -1 << 0;
        // The first clash is good and the second is not: one bad entry fails the whole answer, as
        // one bad event fails a whole list.
        QTest::newRow("a clash that is no object")
            << QJsonObject{{u"count"_s, 2}, {u"conflicts"_s, QJsonArray{one.first(), false}}} << -1
            << 0;
        QTest::newRow("a clash that is a text")
            << QJsonObject{{u"count"_s, 2}, {u"conflicts"_s, QJsonArray{u"emp-1"_s}}} << -1 << 0;
    }
    void bulkAnswer_readsTheCountAndClashes()
    {
        QFETCH(QJsonObject, json);
        QFETCH(int, count);
        QFETCH(int, clashes);
        if (count < 0) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, BulkPlanningAnswer::fromJson(json));
            return;
        }
        const BulkPlanningAnswer answer = BulkPlanningAnswer::fromJson(json);
        QCOMPARE(answer.count, count);
        QCOMPARE(answer.conflicts.size(), clashes);
        // The unreadable start is dropped, while the employee and the message of the same clash
        // are kept.
        if (clashes > 0) {
            QCOMPARE(answer.conflicts.first().employeeId, u"emp-1"_s);
            QCOMPARE(answer.conflicts.first().startsAt, std::nullopt);
            QCOMPARE(answer.conflicts.first().message, u"Çakışıyor"_s);
        }
    }

    // The body must be an object. An empty list is valid JSON but has no count to read, so the
    // call fails instead of reporting that nothing was planned.
    void bulk_answeredWithAList_fails()
    {
        m_bench->answerRaw("POST", u"/company-operations/employee-planning/bulk"_s, "[]");
        awaitFailure<DecodeError>(m_repository->bulk({u"emp-1"_s}, {}, true, true));
    }

    void overtimeAction_sendsTheEventsRevision()
    {
        // The slash in the id has to be sent as %2F; left as it is, it would split the path into
        // one more segment and address something else.
        const EmployeeCalendarEvent event = EmployeeCalendarEvent::fromJson(
            with(calendarEvent(u"ev/9"_s), u"revision"_s, 12), kCalendarZone);
        m_bench->answer("POST", u"/company-operations/employees/emp-1/calendar/{id}/overtime"_s,
                        QJsonObject{});

        // The employee, the event id and the revision all come from the event, so the caller must
        // pass the one it last read.
        await(m_repository->overtimeAction(
            event, {.action = u"PAY"_s, .note = u" Mart "_s, .paidOn = QDate(2026, 3, 18)}));

        // Only the fields that were set are sent: with no actual times, amount or break there are
        // no such keys, not even as null. The note is trimmed and the paid day is a plain date
        // without a time.
        m_bench->verifyOnlyRequest(
            {"POST",
             u"/company-operations/employees/emp-1/calendar/ev%2F9/overtime"_s,
             {{u"tenant_id"_s, u"t-1"_s}},
             QJsonObject{{u"action"_s, u"PAY"_s},
                         {u"note"_s, u"Mart"_s},
                         {u"paid_on"_s, u"2026-03-18"_s},
                         {u"revision"_s, 12}}});
    }

    // The first and last entries pin the order of the kinds. A value the table does not know is
    // shown as it came, so a new kind from the service still has a text.
    void labels_keepTheirOrderAndFallBackToTheValue()
    {
        QCOMPARE(calendarKindLabels.front().wire, u"SHIFT");
        QCOMPARE(calendarKindLabels.back().wire, u"BREAK");
        QCOMPARE(wire_labels::labelOrValue(calendarKindLabels, u"HOLIDAY"), u"Resmî tatil"_s);
        QCOMPARE(wire_labels::labelOrValue(calendarKindLabels, u"OTHER"), u"OTHER"_s);
        QCOMPARE(wire_labels::labelOrValue(calendarStatusLabels, u"PENDING"), u"Onay bekliyor"_s);
        // QCOMPARE wants the same type on both sides, and size() gives std::size_t, hence the
        // conversion.
        QCOMPARE(calendarStatusLabels.size(), std::size_t(4));
    }
};

VELMORA_GUILESS_TEST(TestEmployeeCalendarRepository)
#include "tst_employee_calendar_repository.moc"
