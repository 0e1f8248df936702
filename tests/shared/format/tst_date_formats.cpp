/*
 * Fixes the exact texts of the date formatters for instants, calendar days and day ranges. The
 * tables cover padding, missing and invalid values, and instants in other time zones, which must
 * be shown with their own fields and never converted. Two tests change the process-wide default
 * locale for a moment to show that the texts do not depend on it, and both restore it before
 * comparing anything.
 */
#include "shared/format/date_formats.h"
#include "test_registry.h"

#include <QLocale>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using OptionalInstant = std::optional<QDateTime>;

class TestDateFormats : public QObject {
    Q_OBJECT

private slots:
    void formatDay_usesTheInstantsOwnCalendarFields_data()
    {
        QTest::addColumn<OptionalInstant>("instant");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("dayTime");
        QTest::newRow("nothing") << OptionalInstant() << u"—"_s << u"—"_s;
        // An optional that holds an invalid instant must read the same as an empty one, so
        // checking for a value is not enough.
        QTest::newRow("invalid instant") << OptionalInstant(QDateTime()) << u"—"_s << u"—"_s;
        QTest::newRow("single digits are padded")
            << OptionalInstant(QDateTime(QDate(2025, 3, 4), QTime(7, 5), Qt::LocalTime))
            << u"04.03.2025"_s << u"04.03.2025 07:05"_s;
        QTest::newRow("afternoon on a 24-hour clock")
            << OptionalInstant(QDateTime(QDate(2026, 12, 14), QTime(18, 30), Qt::LocalTime))
            << u"14.12.2026"_s << u"14.12.2026 18:30"_s;
        // Converted to a zone east of Greenwich this would become 1 February, so the row catches a
        // hidden change to local time there.
        QTest::newRow("UTC instant late in the day stays on its UTC day")
            << OptionalInstant(QDateTime(QDate(2025, 1, 31), QTime(23, 59), QTimeZone::utc()))
            << u"31.01.2025"_s << u"31.01.2025 23:59"_s;
        // The offset is 3 * 3600 = 10800 seconds. In UTC this instant is 21:15 on 31 January, so a
        // conversion would change both the day and the time.
        QTest::newRow("instant with an offset keeps its own fields")
            << OptionalInstant(QDateTime(QDate(2025, 2, 1), QTime(0, 15), QTimeZone(3 * 3600)))
            << u"01.02.2025"_s << u"01.02.2025 00:15"_s;
        QTest::newRow("leap day") << OptionalInstant(
            QDateTime(QDate(2024, 2, 29), QTime(12, 0), QTimeZone::utc()))
                                  << u"29.02.2024"_s << u"29.02.2024 12:00"_s;
    }
    // Both formatters get the same instant, so the date part and the handling of missing values
    // cannot drift apart.
    void formatDay_usesTheInstantsOwnCalendarFields()
    {
        QFETCH(OptionalInstant, instant);
        QFETCH(QString, day);
        QFETCH(QString, dayTime);
        QCOMPARE(formatDay(instant), day);
        QCOMPARE(formatDayTime(instant), dayTime);
    }

    void secondsAndShortForms_padEveryField_data()
    {
        QTest::addColumn<OptionalInstant>("instant");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("shortForm");
        QTest::newRow("nothing") << OptionalInstant() << u"—"_s << u"—"_s;
        QTest::newRow("single digits are padded")
            << OptionalInstant(QDateTime(QDate(2025, 3, 4), QTime(7, 5, 9), Qt::LocalTime))
            << u"04.03.2025 07:05:09"_s << u"04.03 07:05"_s;
        // The short form has neither year nor seconds, so at the end of a year it shows just 31.12
        // 23:59.
        QTest::newRow("UTC instant keeps its own fields")
            << OptionalInstant(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), QTimeZone::utc()))
            << u"31.12.2026 23:59:59"_s << u"31.12 23:59"_s;
    }
    void secondsAndShortForms_padEveryField()
    {
        QFETCH(OptionalInstant, instant);
        QFETCH(QString, seconds);
        QFETCH(QString, shortForm);
        QCOMPARE(formatDayTimeSeconds(instant), seconds);
        QCOMPARE(formatShortDayTime(instant), shortForm);
    }

    void longForms_writeTheTurkishMonthName_data()
    {
        QTest::addColumn<OptionalInstant>("instant");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("dayTime");
        QTest::newRow("nothing") << OptionalInstant() << u"—"_s << u"—"_s;
        // The long form differs from the numeric one: 5 stays a single digit while 9:07 becomes
        // 09:07.
        QTest::newRow("single-digit day is not padded, the time is")
            << OptionalInstant(QDateTime(QDate(2026, 3, 5), QTime(9, 7), Qt::LocalTime))
            << u"5 Mart 2026"_s << u"5 Mart 2026, 09:07"_s;
        QTest::newRow("dotted capital of August")
            << OptionalInstant(QDateTime(QDate(2025, 8, 31), QTime(23, 59), QTimeZone::utc()))
            << u"31 Ağustos 2025"_s << u"31 Ağustos 2025, 23:59"_s;
    }
    void longForms_writeTheTurkishMonthName()
    {
        QFETCH(OptionalInstant, instant);
        QFETCH(QString, day);
        QFETCH(QString, dayTime);
        // A default-constructed QLocale is a copy of the current default, kept here so it can be
        // put back.
        const QLocale previous;
        // With an English default, a formatter that followed it would write March instead of Mart.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString shownDay = formatLongDay(instant);
        const QString shownDayTime = formatLongDayTime(instant);
        // Restored before the comparisons because a failing QCOMPARE returns from the function at
        // once, which would leave the changed locale to later tests.
        QLocale::setDefault(previous);
        QCOMPARE(shownDay, day);
        QCOMPARE(shownDayTime, dayTime);
    }

    void formatDay_ofACalendarDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single digits are padded") << QDate(2025, 3, 4) << u"04.03.2025"_s;
        QTest::newRow("last day of the year") << QDate(2026, 12, 31) << u"31.12.2026"_s;
        QTest::newRow("leap day") << QDate(2024, 2, 29) << u"29.02.2024"_s;
        QTest::newRow("no day") << QDate() << u"—"_s;
        // There is no 30 February, so QDate is invalid here and must give the dash just as the
        // null day does.
        QTest::newRow("invalid day") << QDate(2025, 2, 30) << u"—"_s;
    }
    void formatDay_ofACalendarDay()
    {
        QFETCH(QDate, day);
        QFETCH(QString, expected);
        QCOMPARE(formatDay(day), expected);
    }

    void formatDayRange_joinsBothEnds_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a month") << QDate(2026, 3, 1) << QDate(2026, 3, 31)
                                 << u"01.03.2026 – 31.03.2026"_s;
        // A range of one day is not shortened; both ends are written even when they are equal.
        QTest::newRow("a single day")
            << QDate(2026, 1, 5) << QDate(2026, 1, 5) << u"05.01.2026 – 05.01.2026"_s;
        QTest::newRow("across the new year")
            << QDate(2025, 12, 15) << QDate(2026, 1, 14) << u"15.12.2025 – 14.01.2026"_s;
    }
    void formatDayRange_joinsBothEnds()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, expected);
        // DateRange takes the start first, and the text keeps that order.
        QCOMPARE(formatDayRange(DateRange{start, end}), expected);
    }

    void formatMonth_isTheMonthAndTwoDigitsOfTheYear_data()
    {
        QTest::addColumn<OptionalInstant>("instant");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << OptionalInstant() << u"—"_s;
        QTest::newRow("single digits are padded")
            << OptionalInstant(QDateTime(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc()))
            << u"03/26"_s;
        // In a zone an hour ahead of UTC this is already January, so a conversion would give
        // 01/26.
        QTest::newRow("its own fields, not local time")
            << OptionalInstant(QDateTime(QDate(2025, 12, 31), QTime(23, 30), QTimeZone::utc()))
            << u"12/25"_s;
        // The year is cut to its last two digits and padded: 2100 leaves 0, written as 00.
        QTest::newRow("year 2100")
            << OptionalInstant(QDateTime(QDate(2100, 1, 1), QTime(0, 0), QTimeZone::utc()))
            << u"01/00"_s;
    }
    void formatMonth_isTheMonthAndTwoDigitsOfTheYear()
    {
        QFETCH(OptionalInstant, instant);
        QFETCH(QString, expected);
        QCOMPARE(formatMonth(instant), expected);
    }

    void texts_doNotFollowTheSystemLocale()
    {
        const QLocale previous;
        // This locale writes numbers with Arabic-Indic digits, so a formatter that used the
        // default locale would give different characters for each digit.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const QDateTime instant(QDate(2026, 3, 4), QTime(18, 5), QTimeZone::utc());
        // All three texts are made while the changed locale is in force; the comparisons wait
        // until it has been restored.
        const QString day = formatDay(instant);
        const QString dayTime = formatDayTime(instant);
        const QString range = formatDayRange(DateRange{QDate(2026, 3, 4), QDate(2026, 3, 5)});
        QLocale::setDefault(previous);
        QCOMPARE(day, u"04.03.2026"_s);
        QCOMPARE(dayTime, u"04.03.2026 18:05"_s);
        QCOMPARE(range, u"04.03.2026 – 05.03.2026"_s);
    }
};

VELMORA_GUILESS_TEST(TestDateFormats)
#include "tst_date_formats.moc"
