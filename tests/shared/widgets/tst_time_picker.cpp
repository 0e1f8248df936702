#include "shared/widgets/time_picker.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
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
        showTimePicker(&window, {.title = u"Saat"_s, .selected = {}});
        QCOMPARE(window.findChild<QTimeEdit*>(u"timePickerEdit"_s)->time(), QTime(0, 0));
    }
};

VELMORA_TEST(TestTimePicker)
#include "tst_time_picker.moc"
