/*
 * Opens the date and time picker over a window and walks through its two dialogs, one for the day
 * and one for the time. One test body serves the full path and both early exits: the data row
 * decides which button is clicked at each step, and the future returned by the call must then
 * finish with the expected moment or with nothing. The process's time zone is changed for the
 * duration of the test and put back however it ends.
 */
#include "shared/widgets/date_time_picker.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestDateTimePicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    // The day first, then the time, read in the request's zone (not the computer's); leaving
    // either picker gives nothing, and a left day picker asks no time.
    void pick_dayThenTime_givesTheMomentInTheZone_data()
    {
        QTest::addColumn<bool>("chooseDay");
        QTest::addColumn<bool>("chooseTime");
        QTest::addColumn<std::optional<QDateTime>>("expected");
        const QTimeZone istanbul("Europe/Istanbul");
        // 22:15 in Istanbul is 19:15 UTC, while 22:15 in New York on that day is 02:15 UTC on the
        // next, so an answer read in the wrong zone is a different moment and fails the
        // comparison.
        QTest::newRow("day and time chosen")
            << true << true
            << std::optional(QDateTime(QDate(2026, 3, 18), QTime(22, 15), istanbul));
        // The time choice has no effect in this row, because the test returns before it would use
        // it.
        QTest::newRow("day picker left") << false << true << std::optional<QDateTime>();
        QTest::newRow("time picker left") << true << false << std::optional<QDateTime>();
    }

    void pick_dayThenTime_givesTheMomentInTheZone()
    {
        QFETCH(bool, chooseDay);
        QFETCH(bool, chooseTime);
        QFETCH(std::optional<QDateTime>, expected);
        // The computer's zone differs from the company's: the answer must not depend on it.
        const QByteArray savedZone = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        // A failed check returns from the function early, so a guard does the restoring. A null
        // value means the variable was not set, and it is then removed again rather than set to an
        // empty one.
        const auto restore = qScopeGuard(
            [savedZone] { savedZone.isNull() ? qunsetenv("TZ") : qputenv("TZ", savedZone); });
        QWidget window;
        window.resize(900, 700);
        window.show();
        const QTimeZone istanbul("Europe/Istanbul");
        // The 45 seconds are there on purpose: the time picker is expected to open at 9:30 without
        // them.
        const QDateTime current(QDate(2026, 3, 15), QTime(9, 30, 45), istanbul);
        QFuture<std::optional<QDateTime>> result =
            showDateTimePicker(&window, {.dayTitle = u"Başlangıç"_s,
                                         .timeTitle = u"Başlangıç saati"_s,
                                         .firstDate = QDate(2026, 1, 1),
                                         .lastDate = QDate(2026, 12, 31),
                                         .selected = current,
                                         .zone = istanbul});

        auto* calendar = window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s);
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), current.date());
        QCOMPARE(calendar->minimumDate(), QDate(2026, 1, 1));
        if (!chooseDay) {
            window.findChild<QAbstractButton*>(u"datePickerCancel"_s)->click();
            QTRY_VERIFY(result.isFinished());
            QCOMPARE(result.result(), expected);
            // Gives a time picker that was still queued the chance to appear before its absence is
            // checked.
            QCoreApplication::processEvents();
            QVERIFY(!window.findChild<QTimeEdit*>(u"timePickerEdit"_s));
            return;
        }
        calendar->setSelectedDate(QDate(2026, 3, 18));
        window.findChild<QAbstractButton*>(u"datePickerChoose"_s)->click();

        QTimeEdit* edit = nullptr;
        // The assignment is repeated on each try until the second dialog has opened, and
        // afterwards the pointer is not null.
        QTRY_VERIFY((edit = window.findChild<QTimeEdit*>(u"timePickerEdit"_s)));
        QCOMPARE(edit->time(), QTime(9, 30));
        // Choosing the day alone must not complete the answer.
        QVERIFY(!result.isFinished());
        edit->setTime(QTime(22, 15));
        window
            .findChild<QAbstractButton*>(chooseTime ? u"timePickerChoose"_s : u"timePickerCancel"_s)
            ->click();
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(result.result(), expected);
        // Comparing two QDateTime values compares the moments, not the zones, so the zone is
        // checked separately.
        if (expected)
            QCOMPARE(result.result()->timeZone(), istanbul);
    }
};

#include "tst_date_time_picker.moc"
VELMORA_TEST(TestDateTimePicker)
