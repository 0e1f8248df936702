/*
 * Drives a date range control through its buttons and checks the text it shows, the range it holds
 * and the changes it reports. An empty optional range in the control means all dates. The picker
 * is exercised in two ways: some tests hand the control a function that answers with a future, so
 * that they decide what is answered and when, while others open the default dialog in a window and
 * click through it. Signal spies record the reports, and their first argument is read back as an
 * optional range.
 */
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/date_range_control.h"
#include "shared/widgets/date_range_picker.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using OptionalRange = std::optional<DateRange>;
// Makes the optional range known to Qt's meta-type system, through which the data columns and
// value<>() on a recorded signal argument pass it.
Q_DECLARE_METATYPE(OptionalRange)

namespace {
const DateRange kMarch{QDate(2026, 3, 1), QDate(2026, 3, 31)};

// Gives null when no button has that name; the callers use the result directly, so the object
// names here must match those the control sets.
ActionButton* button(const QWidget& control, const QString& name)
{
    return control.findChild<ActionButton*>(name);
}

// The index must be below the spy's count, so the callers compare the count first.
OptionalRange rangeOf(const QSignalSpy& spy, int index)
{
    return spy.at(index).constFirst().value<OptionalRange>();
}
} // namespace

class TestDateRangeControl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void texts_data()
    {
        QTest::addColumn<OptionalRange>("range");
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<bool>("clearShown");
        // Without a range the button shows the title and the words for all dates, and there is
        // nothing to clear. With one it shows both ends as day, month and year, even when they are
        // the same day.
        QTest::newRow("no range") << OptionalRange() << u"Rapor dönemi · Tüm tarihler"_s << false;
        QTest::newRow("March 2026")
            << OptionalRange(kMarch) << u"01.03.2026 – 31.03.2026"_s << true;
        QTest::newRow("single day")
            << OptionalRange(DateRange{QDate(2026, 1, 5), QDate(2026, 1, 5)})
            << u"05.01.2026 – 05.01.2026"_s << true;
    }

    void texts()
    {
        QFETCH(OptionalRange, range);
        QFETCH(QString, buttonText);
        QFETCH(bool, clearShown);
        DateRangeControl control(u"Rapor dönemi"_s, range);
        // A child counts as visible only once its parent is shown, so the clear button's
        // visibility means nothing before this.
        control.show();
        QCOMPARE(button(control, u"dateRangeButton"_s)->text(), buttonText);
        QCOMPARE(button(control, u"dateRangeButton"_s)->iconName(), u"date_range"_s);
        ActionButton* clear = button(control, u"dateRangeClear"_s);
        QCOMPARE(clear->isVisible(), clearShown);
        QCOMPARE(clear->text(), u"Tüm tarihler"_s);
    }

    void clear_reportsAllDates()
    {
        DateRangeControl control(u"Rapor dönemi"_s, kMarch);
        control.show();
        QSignalSpy changed(&control, &DateRangeControl::changed);
        QTest::mouseClick(button(control, u"dateRangeClear"_s), Qt::LeftButton);
        // Compared without waiting: the report has to be made during the click itself.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rangeOf(changed, 0), OptionalRange());
        QCOMPARE(button(control, u"dateRangeButton"_s)->text(), u"Rapor dönemi · Tüm tarihler"_s);
        QVERIFY(!button(control, u"dateRangeClear"_s)->isVisible());
    }

    void picker_receivesTheRangeAndBoundsAndItsChoiceIsReported_data()
    {
        QTest::addColumn<OptionalRange>("picked");
        QTest::addColumn<int>("reports");
        QTest::newRow("a range is picked") << OptionalRange(kMarch) << 1;
        // From a picker an empty answer means cancelled, not all dates, so it must neither clear
        // the range nor be reported.
        QTest::newRow("the picker is cancelled") << OptionalRange() << 0;
    }

    void picker_receivesTheRangeAndBoundsAndItsChoiceIsReported()
    {
        QFETCH(OptionalRange, picked);
        QFETCH(int, reports);
        const DateRange current{QDate(2026, 2, 1), QDate(2026, 2, 28)};
        DateRangeControl control(u"Dönem"_s, current);
        control.show();
        QList<std::tuple<OptionalRange, QDate, QDate>> calls;
        // Stands in for the dialog: it records what the control passes and answers at once with
        // the row's choice.
        control.setPicker([&](QWidget*, const OptionalRange& range, QDate first, QDate last) {
            calls.append({range, first, last});
            return QtFuture::makeReadyFuture(picked);
        });
        QSignalSpy changed(&control, &DateRangeControl::changed);
        QTest::mouseClick(button(control, u"dateRangeButton"_s), Qt::LeftButton);
        QTRY_COMPARE(calls.size(), 1);
        // The test sets no bounds, so these two days are the control's own default limits.
        QCOMPARE(calls.constFirst(),
                 std::make_tuple(OptionalRange(current), QDate(2000, 1, 1), QDate(2200, 1, 1)));
        QTRY_COMPARE(changed.count(), reports);
        // A picked range replaces February; after a cancelled picker February is still held.
        QCOMPARE(control.range(), picked ? picked : OptionalRange(current));
    }

    void picker_answeringAfterTheControlIsGone_changesNothing()
    {
        // Created on the heap without a parent so that the test can delete it while the picker's
        // answer is still pending.
        auto* control = new DateRangeControl(u"Dönem"_s);
        control->show();
        QPromise<OptionalRange> answer;
        // The promise is started but holds no result yet, so the click leaves the control waiting
        // for an unfinished future.
        answer.start();
        control->setPicker(
            [&](QWidget*, const OptionalRange&, QDate, QDate) { return answer.future(); });
        QTest::mouseClick(button(*control, u"dateRangeButton"_s), Qt::LeftButton);
        // The order is the point of the test: the control goes first and the answer comes after,
        // so whatever was attached to the future runs without a control.
        delete control;
        answer.addResult(OptionalRange(kMarch));
        answer.finish();
        QCoreApplication::processEvents(); // nothing to crash into
    }

    void defaultPicker_twoClicksThenSave_setsTheRange()
    {
        QWidget window;
        window.resize(1000, 760);
        auto* control = new DateRangeControl(u"Dönem"_s, std::nullopt, &window);
        window.show();
        QSignalSpy changed(control, &DateRangeControl::changed);
        QTest::mouseClick(button(*control, u"dateRangeButton"_s), Qt::LeftButton);

        // The search starts at the window because the dialog opens over the window, not inside the
        // control. It is not retried, so the click itself must have opened the dialog.
        auto* picker = window.findChild<DateRangePicker*>();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2200, 1, 1));
        auto* save = window.findChild<ActionButton*>(u"dateRangeSave"_s);
        // The control started without a range, so there is nothing to save yet.
        QVERIFY(!save->isEnabled());
        // The end is picked first: the picker orders the two days.
        emit picker->calendar()->clicked(QDate(2026, 3, 31));
        // One day is only half a range, so saving stays impossible until the second click.
        QVERIFY(!save->isEnabled());
        emit picker->calendar()->clicked(QDate(2026, 3, 1));
        QVERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);

        // The answer comes back through a future, so the report is waited for rather than expected
        // during the click.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(rangeOf(changed, 0), OptionalRange(kMarch));
        QCOMPARE(button(*control, u"dateRangeButton"_s)->text(), u"01.03.2026 – 31.03.2026"_s);
    }

    void defaultPicker_cancelled_changesNothing()
    {
        QWidget window;
        window.resize(1000, 760);
        auto* control = new DateRangeControl(u"Dönem"_s, kMarch, &window);
        window.show();
        QSignalSpy changed(control, &DateRangeControl::changed);
        QTest::mouseClick(button(*control, u"dateRangeButton"_s), Qt::LeftButton);
        QTest::mouseClick(window.findChild<ActionButton*>(u"dateRangeCancel"_s), Qt::LeftButton);
        // Waiting until the picker is gone lets the cancelling run its course before the reports
        // are counted.
        QTRY_VERIFY(!window.findChild<DateRangePicker*>());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(control->range(), OptionalRange(kMarch));
    }
};

VELMORA_TEST(TestDateRangeControl)
#include "tst_date_range_control.moc"
