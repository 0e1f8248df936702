/*
 * Checks the announcement rules as plain functions, with fixed dates and no window. Most tests
 * come in pairs: Qt Test calls the _data slot to fill a table, then runs the slot of the same name
 * once per row, where QFETCH reads the columns by name. The rules covered decide how an
 * announcement is labelled, which texts are accepted, and how start and end days bound each other.
 */
#include "features/tenant/announcements/domain/announcement_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::announcement_rules;
using namespace Qt::StringLiterals;

namespace {

// A fixed moment keeps rows such as "a minute ahead" independent of the machine's clock.
const QDateTime kAnnouncementRulesNow(QDate(2026, 12, 15), QTime(10, 30));

// Expiry is passed in as a flag and not worked out from an end date, so a row can combine it with
// a start that is still to come.
AnnouncementModel announcementAt(const QDateTime& start, bool expired, bool archived)
{
    AnnouncementModel announcement;
    announcement.id = u"an-1"_s;
    announcement.title = u"Su kesintisi"_s;
    announcement.publishedAt = start;
    announcement.isExpired = expired;
    announcement.isArchived = archived;
    return announcement;
}

} // namespace

class TestAnnouncementRules : public QObject {
    Q_OBJECT

private slots:
    void state_firstRuleThatHoldsWins_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("positive");
        const QDateTime past = kAnnouncementRulesNow.addDays(-3);
        const QDateTime future = kAnnouncementRulesNow.addDays(7);
        // Rows where two conditions hold fix the order of the rules: archived wins over expired,
        // and expired wins over a start still to come. An announcement is live only when none of
        // the three applies.
        QTest::newRow("archived and expired") << past << true << true << u"Arşivde"_s << false;
        QTest::newRow("archived, still to come")
            << future << false << true << u"Arşivde"_s << false;
        QTest::newRow("expired and still to come")
            << future << true << false << u"Süresi doldu"_s << false;
        QTest::newRow("still to come") << future << false << false << u"Planlandı"_s << false;
        QTest::newRow("a minute ahead")
            << kAnnouncementRulesNow.addSecs(60) << false << false << u"Planlandı"_s << false;
        // The boundary belongs to the live side: a start equal to now has begun, while one 60
        // seconds later is still planned.
        QTest::newRow("started now")
            << kAnnouncementRulesNow << false << false << u"Yayında"_s << true;
        QTest::newRow("started before") << past << false << false << u"Yayında"_s << true;
    }
    void state_firstRuleThatHoldsWins()
    {
        QFETCH(QDateTime, start);
        QFETCH(bool, expired);
        QFETCH(bool, archived);
        QFETCH(QString, label);
        QFETCH(bool, positive);
        const auto state =
            announcementStateLabel(announcementAt(start, expired, archived), kAnnouncementRulesNow);
        QCOMPARE(state.label, label);
        QCOMPARE(state.tone, positive ? StatusTone::positive : StatusTone::neutral);
    }

    void categories_readInTurkish_orAsTheyCame_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("label");
        QTest::newRow("general") << u"GENERAL"_s << u"Genel"_s;
        QTest::newRow("maintenance") << u"MAINTENANCE"_s << u"Bakım / arıza"_s;
        QTest::newRow("finance") << u"FINANCE"_s << u"Finans"_s;
        QTest::newRow("meeting") << u"MEETING"_s << u"Toplantı"_s;
        QTest::newRow("urgent") << u"URGENT"_s << u"Acil"_s;
        // A category without a translation is shown exactly as it came, so the label repeats the
        // wire value.
        QTest::newRow("outside the table") << u"SOCIAL"_s << u"SOCIAL"_s;
    }
    void categories_readInTurkish_orAsTheyCame()
    {
        QFETCH(QString, wire);
        QFETCH(QString, label);
        QCOMPARE(categoryLabel(wire), label);
        // Expects SOCIAL to be the one row missing from categories(). A further row with an
        // unlisted category needs this condition widened too.
        QCOMPARE(categories().contains(wire), wire != u"SOCIAL");
    }

    void texts_needThreeCharactersOnceTrimmed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("two letters") << u"ab"_s << false;
        // Six characters long, but only two remain once the blanks at both ends are gone, so it is
        // refused.
        QTest::newRow("two letters in blanks") << u"  ab  "_s << false;
        QTest::newRow("blanks only") << u"      "_s << false;
        QTest::newRow("three letters in blanks") << u" abc "_s << true;
        // QString::trimmed() does not remove zero-width characters, as Unicode does not class them
        // as spaces. The rule has to strip them itself, or these three would count as a valid
        // text.
        QTest::newRow("zero-width spaces only") << u"\u200B\u200B\u200B"_s << false;
        QTest::newRow("two letters in invisible characters") << u"\uFEFFab\u2060\u200D"_s << false;
        QTest::newRow("three letters in invisible characters") << u"\u200Babc\u200B"_s << true;
    }
    void texts_needThreeCharactersOnceTrimmed()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // Title and body share the same minimum and differ only in the message; std::nullopt means
        // there is no problem.
        QCOMPARE(titleProblem(text),
                 accepted ? std::nullopt : std::optional(u"En az 3 karakter girin."_s));
        QCOMPARE(bodyProblem(text),
                 accepted ? std::nullopt : std::optional(u"Duyuru metnini girin."_s));
    }

    void days_runFromMidnightToTheLastMillisecond()
    {
        const QDate day(2026, 12, 31);
        QCOMPARE(startOfDay(day), QDateTime(day, QTime(0, 0)));
        QCOMPARE(startOfDay(day).timeSpec(), Qt::LocalTime);
        QCOMPARE(endOfDay(day), QDateTime(day, QTime(23, 59, 59, 999)));
        // One millisecond past the end is the next day's midnight, so neighbouring days neither
        // overlap nor leave a gap. With 31 December the step also crosses into a new year.
        QCOMPARE(endOfDay(day).addMSecs(1), startOfDay(day.addDays(1)));
    }

    void pickers_offerTheirRanges()
    {
        const QDate start(2027, 3, 10);
        // The start picker's range follows the current day and not the chosen start: from 2026 it
        // runs from five years back, 2021, to the end of the third year ahead, 2029, although the
        // start lies in 2027.
        QCOMPARE(startChoice(start, QDate(2026, 12, 15)),
                 (DayChoice{QDate(2021, 1, 1), QDate(2029, 12, 31), start}));
        // The end picker's range follows the start: it opens on the start day and closes with the
        // third year after it, 2027 + 3 = 2030. With no end chosen yet it proposes 14 days after
        // the start, 10 + 14 = 24 March.
        QCOMPARE(endChoice(start, std::nullopt),
                 (DayChoice{start, QDate(2030, 12, 31), QDate(2027, 3, 24)}));
        QCOMPARE(endChoice(start, QDate(2027, 5, 1)),
                 (DayChoice{start, QDate(2030, 12, 31), QDate(2027, 5, 1)}));
    }

    void movedStart_clearsAnEndBeforeIt_data()
    {
        QTest::addColumn<QDate>("start");
        // A value streamed into a row must have exactly the column's type, which is why the rows
        // spell out std::optional even around a plain date.
        QTest::addColumn<std::optional<QDate>>("end");
        QTest::addColumn<std::optional<QDate>>("kept");
        const QDate end(2026, 12, 20);
        // Only an end earlier than the start is dropped. With the end on the 20th, a start on the
        // 21st clears it, while one on the 20th or the 15th leaves it alone.
        QTest::newRow("start after the end")
            << end.addDays(1) << std::optional(end) << std::optional<QDate>();
        QTest::newRow("start on the end's day") << end << std::optional(end) << std::optional(end);
        QTest::newRow("start before the end")
            << end.addDays(-5) << std::optional(end) << std::optional(end);
        QTest::newRow("no end") << end << std::optional<QDate>() << std::optional<QDate>();
    }
    void movedStart_clearsAnEndBeforeIt()
    {
        QFETCH(QDate, start);
        QFETCH(std::optional<QDate>, end);
        QFETCH(std::optional<QDate>, kept);
        QCOMPARE(endAfterStartMoved(start, end), kept);
    }
};

VELMORA_GUILESS_TEST(TestAnnouncementRules)
#include "tst_announcement_rules.moc"
