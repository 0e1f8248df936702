/*
 * Checks the rules used when planning staff time: how a bulk form turns into calendar entries, how
 * typed break minutes are read, and which actions, figures and states overtime shows. The bulk
 * test chains two steps, bulk_planning_rules::entries and then
 * employee_calendar_bodies::bulkEntries, and looks at the resulting JSON. The other tests call a
 * rule directly, in part on details read by OvertimeDetails::fromJson.
 */
#include "features/tenant/staff_calendar/data/employee_calendar_bodies.h"
#include "features/tenant/staff_calendar/domain/bulk_planning_rules.h"
#include "features/tenant/staff_calendar/domain/calendar_event_rules.h"
#include "features/tenant/staff_calendar/domain/overtime_rules.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The class has no fields, so the slots pass nothing to each other and can run singly or in any
// order.
class TestPlanningRules : public QObject {
    Q_OBJECT

private slots:
    // The stamps are the wall clock the dialog shows with a fixed "+03:00", whatever the zone.
    void bulkEntries_stampTheShownTimes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("startsAt");
        QTest::addColumn<QString>("endsAt");
        QTest::addColumn<int>("breakMinutes");
        QTest::newRow("day shift")
            << u"SHIFT"_s << QTime(9, 0) << QTime(17, 0) << QDate(2026, 3, 5)
            << u"2026-03-05T09:00:00+03:00"_s << u"2026-03-05T17:00:00+03:00"_s << 45;
        // An end that is not later than the start belongs to the next day: 06:00 is before 22:00,
        // so 31 March ends on 1 April.
        QTest::newRow("night shift across the month")
            << u"SHIFT"_s << QTime(22, 0) << QTime(6, 0) << QDate(2026, 3, 31)
            << u"2026-03-31T22:00:00+03:00"_s << u"2026-04-01T06:00:00+03:00"_s << 45;
        // Equal times also roll over, giving a full day instead of an entry of zero length.
        QTest::newRow("equal times: 24 hours, across the year")
            << u"EXTRA"_s << QTime(8, 0) << QTime(8, 0) << QDate(2026, 12, 31)
            << u"2026-12-31T08:00:00+03:00"_s << u"2027-01-01T08:00:00+03:00"_s << 45;
        // For this kind the chosen times and the 45 minute break are ignored: the entry runs from
        // midnight to the next midnight with a break of 0.
        QTest::newRow("paid leave: whole day, no break")
            << u"PAID_LEAVE"_s << QTime(9, 0) << QTime(17, 0) << QDate(2026, 3, 5)
            << u"2026-03-05T00:00:00+03:00"_s << u"2026-03-06T00:00:00+03:00"_s << 0;
    }
    void bulkEntries_stampTheShownTimes()
    {
        QFETCH(QString, kind);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QDate, day);
        QFETCH(QString, startsAt);
        QFETCH(QString, endsAt);
        QFETCH(int, breakMinutes);
        // One day goes in, so exactly one entry must come out. The notes are padded on purpose, to
        // show below that they are trimmed.
        const QJsonArray entries =
            employee_calendar_bodies::bulkEntries(bulk_planning_rules::entries(
                {.kind = kind, .start = start, .end = end, .breakMinutes = 45, .notes = u" Not "_s},
                {day}));
        QCOMPARE(entries.size(), 1);
        const QJsonObject entry = entries.first().toObject();
        QCOMPARE(entry.value(u"starts_at"_s).toString(), startsAt);
        QCOMPARE(entry.value(u"ends_at"_s).toString(), endsAt);
        QCOMPARE(entry.value(u"break_minutes"_s).toInt(), breakMinutes);
        QCOMPARE(entry.value(u"notes"_s).toString(), u"Not"_s);
        // toString() gives an empty text for a missing key too, so this line alone does not prove
        // that location is sent.
        QCOMPARE(entry.value(u"location"_s).toString(), u""_s);
        // Pins the shape of the body: adding or dropping a key fails here even when the values
        // checked above stay the same.
        QCOMPARE(entry.keys().size(), 7);
    }

    void bulkSubtitle_multiplies()
    {
        QCOMPARE(bulk_planning_rules::subtitle(2, 3), u"2 personel × 3 gün = 6 kayıt"_s);
        QCOMPARE(bulk_planning_rules::subtitle(3, 5), u"3 personel × 5 gün = 15 kayıt"_s);
    }

    void breaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("bulk");
        QTest::addColumn<std::optional<int>>("form");
        const std::optional<int> none;
        // Zero is a valid break and differs from no value, so callers must test the optional
        // itself, not whether the number is zero.
        QTest::newRow("zero") << u"0"_s << std::optional(0) << std::optional(0);
        // The two parsers part only here: the bulk one refuses a negative number, while
        // wholeMinutes merely reads it and returns -5. Code using wholeMinutes has to check the
        // range itself.
        QTest::newRow("negative") << u"-5"_s << none << std::optional(-5);
        QTest::newRow("letters") << u"abc"_s << none << none;
        QTest::newRow("empty") << u""_s << none << none;
        // A fraction is rejected, not rounded or cut to 2.
        QTest::newRow("fraction") << u"2.5"_s << none << none;
        QTest::newRow("padded") << u" 15 "_s << std::optional(15) << std::optional(15);
    }
    void breaks()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, bulk);
        QFETCH(std::optional<int>, form);
        QCOMPARE(bulk_planning_rules::breakMinutes(text), bulk);
        QCOMPARE(calendar_event_rules::wholeMinutes(text), form);
    }

    void overtimeWorkflow_offersActionsByState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("planned") << u"PLANNED"_s << QStringList{u"ACTUAL"_s} << u"ACTUAL"_s;
        // The default is not simply the first action on offer: here it is the second, while for
        // APPROVED it is the first.
        QTest::newRow("actual") << u"ACTUAL"_s << QStringList{u"ACTUAL"_s, u"APPROVE"_s}
                                << u"APPROVE"_s;
        QTest::newRow("approved") << u"APPROVED"_s << QStringList{u"PAY"_s, u"REOPEN"_s}
                                  << u"PAY"_s;
        // A paid overtime is finished: it offers no action and has no default, which the empty
        // string stands for.
        QTest::newRow("paid") << u"PAID"_s << QStringList{} << QString();
        // An unknown state offers nothing yet still defaults to ACTUAL, so do not assume that the
        // default is among the offered actions.
        QTest::newRow("unknown") << u"XYZ"_s << QStringList{} << u"ACTUAL"_s;
    }
    void overtimeWorkflow_offersActionsByState()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, actions);
        QFETCH(QString, chosen);
        QCOMPARE(overtime_rules::actionsOf(state), actions);
        // value_or folds a missing default into an empty string, so the table needs no optional
        // column.
        QCOMPARE(overtime_rules::defaultActionOf(state).value_or(QString()), chosen);
    }

    void overtimeFigures_areShownAsTheyCame_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount with kuruş") << QJsonValue(12345.67) << u"12345.67"_s;
        // Six significant digits, the default of QString::number for a double, would turn this
        // into 150001 and the row above into 12345.7.
        QTest::newRow("six figures and a fraction") << QJsonValue(150000.75) << u"150000.75"_s;
        QTest::newRow("whole minutes") << QJsonValue(90) << u"90"_s;
        QTest::newRow("amount as text") << QJsonValue(u"12345.67"_s) << u"12345.67"_s;
        QTest::newRow("text as written") << QJsonValue(u"150000.75"_s) << u"150000.75"_s;
        // Numbers past nine digits show the cap with a plus sign, and negative ones keep their
        // minus in front, as in the -1e300 row.
        QTest::newRow("beyond the cap") << QJsonValue(9e18) << u"999999999+"_s;
        // Tiny numbers come out as a plain 0, neither in exponent form nor as a long run of
        // decimals.
        QTest::newRow("minutes 5e-324") << QJsonValue(5e-324) << u"0"_s;
        QTest::newRow("amount 1e-300") << QJsonValue(1e-300) << u"0"_s;
        QTest::newRow("amount -1e300") << QJsonValue(-1e300) << u"-999999999+"_s;
        // Text is passed through untouched, so "1e-300" stays as written although the same value
        // as a number shows 0.
        QTest::newRow("a text, however long it reads") << QJsonValue(u"1e-300"_s) << u"1e-300"_s;
    }
    void overtimeFigures_areShownAsTheyCame()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        // Amount rows go in under "minutes" as well, since the rule formats whatever value it is
        // given. Fractions and text have to survive fromJson for these rows to pass.
        const OvertimeDetails details =
            OvertimeDetails::fromJson({{u"minutes"_s, value}}, QTimeZone::utc());
        // QVERIFY leaves the test on failure, so the optional is not dereferenced below when it is
        // empty.
        QVERIFY(details.minutes);
        QCOMPARE(overtime_rules::figureAsItCame(*details.minutes), shown);
    }

    void overtimeState_isPlannedWithoutDetails()
    {
        // Missing details and details without a state both read as PLANNED, so callers need no
        // special case for an overtime that has no details yet.
        QCOMPARE(overtime_rules::stateOf(std::nullopt), u"PLANNED"_s);
        QCOMPARE(overtime_rules::stateOf(OvertimeDetails::fromJson({}, QTimeZone::utc())),
                 u"PLANNED"_s);
        QCOMPARE(overtime_rules::stateOf(OvertimeDetails::fromJson(
                     QJsonObject{{u"state"_s, u"PAID"_s}}, QTimeZone::utc())),
                 u"PAID"_s);
    }
};

VELMORA_GUILESS_TEST(TestPlanningRules)
#include "tst_planning_rules.moc"
