/*
 * Checks the texts, entry checks and request bodies of shifts and their assignments. Most tests
 * are tables of an input and the exact text, number or JSON expected. The body tests pass a
 * ShiftEntry through shiftDraft and then shiftBody, so they see typed text, ticked days and times
 * in the form in which they are sent. The card and chip tests start from fixture JSON parsed into
 * models.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/company_operations/data/personnel_bodies.h"
#include "features/tenant/personnel/domain/shift_rules.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace shift_table = velmora::shift_rules;
namespace shift_bodies = velmora::company_operations_bodies;

namespace {

// Keeps the order of the list, so comparing the result with work_days checks the order of the days
// as well as their presence.
QJsonArray shiftRulesDays(const QList<int>& days)
{
    QJsonArray array;
    for (int day : days)
        array.append(day);
    return array;
}

// Sorted, so that the comparison depends on which keys the body has and not on the order in which
// they were inserted.
QStringList shiftRulesKeys(const QJsonObject& body)
{
    QStringList keys = body.keys();
    keys.sort();
    return keys;
}

} // namespace

class TestShiftRules : public QObject {
    Q_OBJECT

private slots:
    void workDays_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("shown");
        QTest::newRow("weekdays") << QList<int>{1, 2, 3, 4, 5} << u"Pzt · Sal · Çar · Per · Cum"_s;
        // The text follows the stored order: 7 before 6 stays Paz before Cmt. Sorting happens when
        // a body is built, as shiftBody checks, not when days are shown.
        QTest::newRow("stored order kept") << QList<int>{7, 6} << u"Paz · Cmt"_s;
        QTest::newRow("one day") << QList<int>{3} << u"Çar"_s;
        // Days are numbered 1 to 7 from Monday. 0 and 8 have no name and appear as plain numbers,
        // so an odd stored value stays visible instead of being dropped.
        QTest::newRow("outside the week as it is") << QList<int>{1, 0, 8} << u"Pzt · 0 · 8"_s;
        // An empty list gives a dash rather than an empty text.
        QTest::newRow("none") << QList<int>{} << u"—"_s;
    }
    void workDays()
    {
        QFETCH(QList<int>, days);
        QFETCH(QString, shown);
        QCOMPARE(shift_table::workDaysText(days), shown);
    }

    void times_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("clock");
        QTest::newRow("service form") << u"09:00:00"_s << u"09:00"_s;
        QTest::newRow("night") << u"22:30:00"_s << u"22:30"_s;
        // A text too short to hold HH:MM comes back unchanged; it is neither padded to 09:05 nor
        // emptied.
        QTest::newRow("short as it is") << u"9:5"_s << u"9:5"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void times()
    {
        QFETCH(QString, stored);
        QFETCH(QString, clock);
        QCOMPARE(shift_table::clockText(stored), clock);
    }

    void timeValue_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("sent");
        QTest::newRow("09:05") << QTime(9, 5) << u"09:05:00"_s;
        QTest::newRow("midnight") << QTime(0, 0) << u"00:00:00"_s;
        // The body carries whole minutes: 23:59:41 is cut to 23:59:00, not rounded up to midnight.
        QTest::newRow("seconds dropped") << QTime(23, 59, 41) << u"23:59:00"_s;
    }
    // A shift's times as its body sends them.
    void timeValue()
    {
        QFETCH(QTime, time);
        QFETCH(QString, sent);
        // One time is used for both ends, so each row checks the two fields at once. The draft is
        // built without a call to shiftError, so it does not depend on a name or days having been
        // entered.
        shift_table::ShiftEntry entry;
        entry.start = time;
        entry.end = time;
        const QJsonObject body = shift_bodies::shiftBody(shift_table::shiftDraft(entry));
        QCOMPARE(body.value(u"start_time"_s), QJsonValue(sent));
        QCOMPARE(body.value(u"end_time"_s), QJsonValue(sent));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sent");
        QTest::newRow("60") << u"60"_s << 60;
        QTest::newRow("blanks around") << u" 15 "_s << 15;
        // The sign survives and nothing is clamped to zero, so a negative number of minutes
        // reaches the body as typed. The "ticked twice" row of shiftBody shows the same with -15.
        QTest::newRow("negative kept") << u"-5"_s << -5;
        QTest::newRow("letters") << u"abc"_s << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("fraction") << u"1.5"_s << 0;
        // 99999999999 is above the largest 32-bit int, 2147483647, and gives 0 like text that is
        // no number, not a wrapped value.
        QTest::newRow("beyond int") << u"99999999999"_s << 0;
    }
    void wholeNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(int, sent);
        QCOMPARE(shift_table::wholeNumberOr0(typed), sent);
    }

    void shiftCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<bool>("refused");
        QTest::newRow("one letter") << u"a"_s << QList<int>{1} << true;
        // The name is measured without its surrounding blanks: "  a " has four characters but
        // counts as one letter and is refused.
        QTest::newRow("one letter in blanks") << u"  a "_s << QList<int>{1} << true;
        // Here the name is long enough and the missing day alone causes the refusal. The message
        // is the same for both causes, so the test expects one text.
        QTest::newRow("no day") << u"Gündüz"_s << QList<int>{} << true;
        QTest::newRow("two letters") << u"Ak"_s << QList<int>{7} << false;
    }
    void shiftCheck()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, days);
        QFETCH(bool, refused);
        shift_table::ShiftEntry entry;
        entry.name = name;
        entry.days = days;
        const std::optional<QString> error = shift_table::shiftError(entry);
        QCOMPARE(error.has_value(), refused);
        // An accepted entry has no error to read, and dereferencing an empty optional is
        // undefined, so the text is compared for refused rows only.
        if (refused)
            QCOMPARE(*error, u"Vardiya adı ve en az bir çalışma günü zorunludur."_s);
    }

    // The defaults of a new shift with Saturday added, and days ticked in any order.
    void shiftBody_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("breakText");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("breakMinutes");
        QTest::newRow("defaults and Saturday")
            << QList<int>{1, 2, 3, 4, 5, 6} << u"60"_s << QList<int>{1, 2, 3, 4, 5, 6} << 60;
        // 6, 1, 3 is sent as 1, 3, 6, and the break "abc" becomes 0 instead of stopping the body
        // from being built.
        QTest::newRow("ticked backwards")
            << QList<int>{6, 1, 3} << u"abc"_s << QList<int>{1, 3, 6} << 0;
        // The repeated 7 is sent once and the days are put in order: 7, 7, 2 becomes 2, 7.
        QTest::newRow("ticked twice") << QList<int>{7, 7, 2} << u"-15"_s << QList<int>{2, 7} << -15;
    }
    void shiftBody()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, breakText);
        QFETCH(QList<int>, sent);
        QFETCH(int, breakMinutes);
        // Start, end, tolerance and colour are left unset, so the 09:00, 18:00, 10 and colour
        // expected below are the defaults of a new shift.
        shift_table::ShiftEntry entry;
        entry.name = u"  Gece güvenlik "_s;
        entry.breakText = breakText;
        entry.days = ticked;
        const QJsonObject body = shift_bodies::shiftBody(shift_table::shiftDraft(entry));
        // The whole key set is compared, so a key added to the body fails the test just as a
        // missing one does.
        QCOMPARE(shiftRulesKeys(body),
                 (QStringList{u"break_minutes"_s, u"color"_s, u"end_time"_s, u"grace_minutes"_s,
                              u"name"_s, u"start_time"_s, u"work_days"_s}));
        QCOMPARE(body.value(u"name"_s), QJsonValue(u"Gece güvenlik"_s));
        QCOMPARE(body.value(u"start_time"_s), QJsonValue(u"09:00:00"_s));
        QCOMPARE(body.value(u"end_time"_s), QJsonValue(u"18:00:00"_s));
        QCOMPARE(body.value(u"work_days"_s), QJsonValue(shiftRulesDays(sent)));
        QCOMPARE(body.value(u"break_minutes"_s), QJsonValue(breakMinutes));
        QCOMPARE(body.value(u"grace_minutes"_s), QJsonValue(10));
        QCOMPARE(body.value(u"color"_s), QJsonValue(u"#B97828"_s));
    }

    void assignmentBody_data()
    {
        QTest::addColumn<std::optional<QString>>("office");
        QTest::addColumn<std::optional<QDate>>("end");
        QTest::addColumn<QJsonValue>("officeSent");
        QTest::addColumn<QJsonValue>("endSent");
        // Absent values are sent as explicit nulls; the keys office_id and ends_on stay in the
        // body.
        QTest::newRow("company-wide, without end")
            << std::optional<QString>() << std::optional<QDate>() << QJsonValue(QJsonValue::Null)
            << QJsonValue(QJsonValue::Null);
        QTest::newRow("office and end")
            << std::optional(u"of-2"_s) << std::optional(QDate(2026, 12, 31))
            << QJsonValue(u"of-2"_s) << QJsonValue(u"2026-12-31"_s);
        // The end, 2 January, lies before the start of 5 March used in the test. The body builder
        // passes it on without comparing the two days.
        QTest::newRow("end before start goes as it is")
            << std::optional<QString>() << std::optional(QDate(2026, 1, 2))
            << QJsonValue(QJsonValue::Null) << QJsonValue(u"2026-01-02"_s);
    }
    void assignmentBody()
    {
        QFETCH(std::optional<QString>, office);
        QFETCH(std::optional<QDate>, end);
        QFETCH(QJsonValue, officeSent);
        QFETCH(QJsonValue, endSent);
        // Designated initialisers must follow the order in which the struct declares its members,
        // so reordering those members breaks this call.
        const QJsonObject body = shift_bodies::shiftAssignmentBody({.employeeId = u"emp-3"_s,
                                                                    .shiftId = u"sh-2"_s,
                                                                    .officeId = office,
                                                                    .startsOn = QDate(2026, 3, 5),
                                                                    .endsOn = end});
        QCOMPARE(body, (QJsonObject{{u"employee_id"_s, u"emp-3"_s},
                                    {u"shift_id"_s, u"sh-2"_s},
                                    {u"office_id"_s, officeSent},
                                    {u"starts_on"_s, u"2026-03-05"_s},
                                    {u"ends_on"_s, endSent}}));
    }

    // The expected texts come from the values of the shared shift fixture, so a change there shows
    // up here. The hours text has spaces around its dash, while the shorter choice label has none.
    void cards()
    {
        const EmployeeShiftModel shift =
            EmployeeShiftModel::fromJson(testing::company_operations_fixtures::shift());
        QCOMPARE(shift_table::shiftHoursText(shift), u"08:00 – 17:00"_s);
        QCOMPARE(shift_table::shiftChoiceLabel(shift), u"Gündüz · 08:00–17:00"_s);
        QCOMPARE(
            shift_table::shiftChips(shift),
            (QStringList{u"60 dk mola"_s, u"Pzt · Sal · Çar · Per · Cum"_s, u"10 dk tolerans"_s}));
    }

    void assignmentChips_data()
    {
        QTest::addColumn<QJsonValue>("office");
        QTest::addColumn<QJsonValue>("end");
        QTest::addColumn<QStringList>("chips");
        // Undefined stands for a key that is not in the record at all, Null for a key that is
        // present without a value. The office is tried with the first and the end with the second.
        QTest::newRow("company-wide, without end")
            << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Null)
            << QStringList{u"Şirket geneli"_s, u"05.01.2026 – Süresiz"_s};
        QTest::newRow("office, until a day")
            << QJsonValue(u"Kadıköy ofisi"_s) << QJsonValue(u"2026-06-30"_s)
            << QStringList{u"Kadıköy ofisi"_s, u"05.01.2026 – 30.06.2026"_s};
    }
    void assignmentChips()
    {
        QFETCH(QJsonValue, office);
        QFETCH(QJsonValue, end);
        QFETCH(QStringList, chips);
        QJsonObject json = testing::company_operations_fixtures::assignment();
        // The fixture's own office name is taken out first, so that the Undefined row really
        // leaves the key absent.
        json.remove(u"office_name"_s);
        if (!office.isUndefined())
            json.insert(u"office_name"_s, office);
        json.insert(u"ends_on"_s, end);
        QCOMPARE(shift_table::assignmentChips(ShiftAssignmentModel::fromJson(json)), chips);
    }
};

VELMORA_GUILESS_TEST(TestShiftRules)
#include "tst_shift_rules.moc"
