/*
 * Drives the time picker through its widgets, found by object name, and then the form field that
 * opens a picker. The picker answers through a future, which holds a time when one is chosen and
 * an empty optional when it is cancelled, so the tests wait for it to finish before reading it.
 * The field is tested without the dialog: the test sets a picker function that notes what it was
 * asked and answers at once with the row's value.
 */
#include "shared/widgets/app_time_field.h"
#include "shared/widgets/time_picker.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestTimePicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    // A 24-hour time of hours and minutes: seconds are dropped both ways.
    void choose_givesTheTimeWithoutSeconds_cancelGivesNone()
    {
        QWidget window;
        window.resize(900, 700);
        window.show();
        QFuture<std::optional<QTime>> result =
            showTimePicker(&window, {.title = u"Başlangıç"_s, .selected = QTime(9, 30, 45)});
        auto* edit = window.findChild<QTimeEdit*>(u"timePickerEdit"_s);
        QVERIFY(edit);
        QCOMPARE(edit->displayFormat(), u"HH:mm"_s);
        QCOMPARE(edit->time(), QTime(9, 30));
        edit->setTime(QTime(22, 15));
        window.findChild<QAbstractButton*>(u"timePickerChoose"_s)->click();
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(result.result(), std::optional(QTime(22, 15)));
        // The first picker must be gone before the second opens, or findChild() could still find
        // the old widgets, as both pickers use the same object names.
        QTRY_VERIFY(!window.findChild<QTimeEdit*>(u"timePickerEdit"_s));

        result = showTimePicker(&window, {.title = u"Bitiş"_s, .selected = QTime(18, 0)});
        window.findChild<QAbstractButton*>(u"timePickerCancel"_s)->click();
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(result.result(), std::nullopt);
    }

    void noTime_startsAtMidnight()
    {
        QWidget window;
        window.resize(900, 700);
        window.show();
        // An empty QTime is invalid and means that no time is set yet. The returned future is
        // dropped, as only the opening value is looked at here.
        showTimePicker(&window, {.title = u"Saat"_s, .selected = {}});
        QCOMPARE(window.findChild<QTimeEdit*>(u"timePickerEdit"_s)->time(), QTime(0, 0));
    }

    // The form field opens the picker over itself with its own time; a picked time that differs
    // becomes the field's and is reported once, a cancel or the same time changes nothing.
    void field_opensThePickerWithItsTime_andTakesAChangedTime_data()
    {
        QTest::addColumn<std::optional<QTime>>("picked");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("reports");
        QTest::newRow("another time, clicked")
            << std::optional(QTime(18, 5)) << false << u"18:05"_s << 1;
        QTest::newRow("another time, with Enter")
            << std::optional(QTime(7, 0)) << true << u"07:00"_s << 1;
        // The field is built from 09:42:31, yet picking 09:42 must count as no change: the seconds
        // left out of the picked time may not cause a report.
        QTest::newRow("the same time") << std::optional(QTime(9, 42)) << false << u"09:42"_s << 0;
        QTest::newRow("cancelled") << std::optional<QTime>() << false << u"09:42"_s << 0;
    }
    void field_opensThePickerWithItsTime_andTakesAChangedTime()
    {
        QFETCH(std::optional<QTime>, picked);
        QFETCH(bool, keyboard);
        QFETCH(QString, shown);
        QFETCH(int, reports);
        AppTimeField field(u"Ödeme saati"_s, QTime(9, 42, 31));
        field.show();
        QCOMPARE(field.shownText(), u"09:42"_s);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
        QCOMPARE(accessible->text(QAccessible::Name), u"Ödeme saati"_s);
        QCOMPARE(accessible->text(QAccessible::Description), u"09:42"_s);

        std::optional<QTime> asked;
        // The time is noted only when the field itself is passed as the context; with another
        // widget asked stays empty and the comparison below fails.
        field.setPicker([&](QWidget* context, QTime current) {
            if (context == &field)
                asked = current;
            return QtFuture::makeReadyFuture(picked);
        });
        QSignalSpy changed(&field, &AppTimeField::timeChanged);
        if (keyboard)
            QTest::keyClick(&field, Qt::Key_Return);
        else
            QTest::mouseClick(&field, Qt::LeftButton);
        QTRY_COMPARE(asked, std::optional(QTime(9, 42)));
        // Gives work still queued after the answer a chance to run, so that the rows expecting no
        // report do not pass merely because the count was read too early.
        QCoreApplication::processEvents();
        QCOMPARE(field.shownText(), shown);
        QCOMPARE(changed.count(), reports);
    }
};

VELMORA_TEST(TestTimePicker)
#include "tst_time_picker.moc"
