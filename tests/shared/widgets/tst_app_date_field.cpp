/*
 * Checks what a date field shows, what it hands to its picker and what it does with the answer,
 * then drives the picker dialog itself. The tests that click the field or press Enter first swap
 * in a lambda through setPicker; it records its arguments and returns an already finished future,
 * so no dialog has to be operated. An empty optional stands for a cancelled pick. The last test
 * calls showDatePicker directly and finds the calendar and buttons by object name inside the host
 * window, so those names must stay in step with the dialog.
 */
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/date_picker.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Lies between kFirst and kLast. Its 31 can only be a day, so the expected "31.03.2026" also pins
// the day-before-month order.
const QDate kDue(2026, 3, 31);
const QDate kFirst(2023, 1, 1);
const QDate kLast(2029, 1, 1);

} // namespace

class TestAppDateField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void field_showsItsDayAndReadsAsItsLabel()
    {
        AppDateField field(u"Son ödeme tarihi"_s, kDue, kFirst, kLast);
        QCOMPARE(field.shownText(), u"31.03.2026"_s);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
        QCOMPARE(accessible->text(QAccessible::Name), u"Son ödeme tarihi"_s);
        QCOMPARE(accessible->text(QAccessible::Description), u"31.03.2026"_s);
        // A null date clears the field; with no empty text set, it falls back to a dash.
        field.setDate(QDate());
        QCOMPARE(field.shownText(), u"—"_s);
    }

    void fieldWithoutADay_showsItsEmptyText_untilOneIsSet()
    {
        AppDateField field(u"Yayın bitişi (opsiyonel)"_s, QDate(), kFirst, kLast);
        field.setEmptyText(u"Süresiz"_s);
        QCOMPARE(field.shownText(), u"Süresiz"_s);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
        QCOMPARE(accessible->text(QAccessible::Description), u"Süresiz"_s);
        field.setDate(kDue);
        QCOMPARE(field.shownText(), u"31.03.2026"_s);
        // The empty text outlives a set day: clearing the field brings it back rather than the
        // dash.
        field.setDate(QDate());
        QCOMPARE(field.shownText(), u"Süresiz"_s);
    }

    void withoutADay_showsItsEmptyText_andOffersItsOpeningDayToPickFrom_data()
    {
        QTest::addColumn<QDate>("openingDay");
        QTest::newRow("the form's today") << QDate(2026, 2, 14);
        // The default picker then opens on the range's last day.
        QTest::newRow("none") << QDate();
    }
    void withoutADay_showsItsEmptyText_andOffersItsOpeningDayToPickFrom()
    {
        QFETCH(QDate, openingDay);
        AppDateField field(u"Garanti bitişi"_s, QDate(), kFirst, QDate(2100, 12, 31));
        field.setEmptyText(u"Tarih seçin"_s);
        field.setOpeningDay(openingDay);
        QCOMPARE(field.shownText(), u"Tarih seçin"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Description),
                 u"Tarih seçin"_s);
        field.show();
        // Optional, so that "the picker was never called" stays distinct from "it was called with
        // a null day", which the "none" row expects.
        std::optional<QDate> offered;
        field.setPicker([&](QWidget*, QDate current, QDate, QDate) {
            offered = current;
            return QtFuture::makeReadyFuture(std::optional(kDue));
        });
        QTest::mouseClick(&field, Qt::LeftButton);
        // Keeps the event loop running until the picked day arrives, since a future's result may
        // be delivered after the click returns.
        QTRY_COMPARE(field.date(), kDue);
        QCOMPARE(offered, std::optional(openingDay));
        QCOMPARE(field.shownText(), u"31.03.2026"_s);
    }

    void withADay_offersThatDay_notItsOpeningDay()
    {
        AppDateField field(u"Son ödeme tarihi"_s, kDue, kFirst, kLast);
        field.setOpeningDay(QDate(2026, 2, 14));
        field.show();
        std::optional<QDate> offered;
        field.setPicker([&](QWidget*, QDate current, QDate, QDate) {
            offered = current;
            // Answers as a cancelled pick would; only the day offered matters here.
            return QtFuture::makeReadyFuture(std::optional<QDate>());
        });
        QTest::mouseClick(&field, Qt::LeftButton);
        // Has to come before the dereference below, as offered is empty until the picker has run.
        QTRY_VERIFY(offered.has_value());
        QCOMPARE(*offered, kDue);
    }

    void picking_opensThePickerWithinTheRange_andTakesTheChosenDay_data()
    {
        QTest::addColumn<std::optional<QDate>>("picked");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("a day, clicked") << std::optional(QDate(2026, 4, 10)) << false;
        QTest::newRow("a day, with Enter") << std::optional(QDate(2026, 4, 10)) << true;
        QTest::newRow("cancelled") << std::optional<QDate>() << false;
    }
    void picking_opensThePickerWithinTheRange_andTakesTheChosenDay()
    {
        QFETCH(std::optional<QDate>, picked);
        QFETCH(bool, keyboard);
        AppDateField field(u"Son ödeme tarihi"_s, kDue, kFirst, kLast);
        field.show();
        QList<QDate> asked;
        QWidget* askedOver = nullptr;
        field.setPicker([&](QWidget* context, QDate current, QDate first, QDate last) {
            askedOver = context;
            asked = {current, first, last};
            return QtFuture::makeReadyFuture(picked);
        });
        // Must exist before the click or key press, or an early signal would go uncounted.
        QSignalSpy chosen(&field, &AppDateField::dateChosen);
        if (keyboard)
            QTest::keyClick(&field, Qt::Key_Return);
        else
            QTest::mouseClick(&field, Qt::LeftButton);
        QTRY_COMPARE(asked, (QList<QDate>{kDue, kFirst, kLast}));
        QCOMPARE(askedOver, &field);
        // A cancelled pick changes nothing that could be waited for, so pending events are run
        // once to let a wrong change or signal show up.
        QCoreApplication::processEvents();
        // With 10 April picked the field moves to it; cancelled, value_or gives kDue, so 31 March
        // must have stayed.
        QCOMPARE(field.date(), picked.value_or(kDue));
        QCOMPARE(chosen.count(), picked ? 1 : 0);
    }

    void picker_limitsTheCalendar_andChoosesTheSelectedDay()
    {
        QWidget window;
        window.resize(900, 700);
        window.show();
        QFuture<std::optional<QDate>> result =
            showDatePicker(&window, {.title = u"Tarih"_s,
                                     .firstDate = kFirst,
                                     .lastDate = QDate(2026, 3, 20),
                                     .selected = QDate(2026, 3, 15)});
        auto* calendar = window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s);
        QVERIFY(calendar);
        QCOMPARE(calendar->minimumDate(), kFirst);
        QCOMPARE(calendar->maximumDate(), QDate(2026, 3, 20));
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 15));
        // The 18th differs from the preselected 15th and is within the limit of the 20th, so the
        // result proves that the calendar's current selection is returned.
        calendar->setSelectedDate(QDate(2026, 3, 18));
        window.findChild<QAbstractButton*>(u"datePickerChoose"_s)->click();
        QTRY_VERIFY(result.isFinished());
        QCOMPARE(result.result(), std::optional(QDate(2026, 3, 18)));
        // The first dialog must be gone before the second opens, or the lookup by name below could
        // find the old one's button.
        QTRY_VERIFY(!window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s));

        result = showDatePicker(&window, {.title = u"Tarih"_s,
                                          .firstDate = kFirst,
                                          .lastDate = kLast,
                                          .selected = QDate(2026, 3, 15)});
        window.findChild<QAbstractButton*>(u"datePickerCancel"_s)->click();
        QTRY_VERIFY(result.isFinished());
        // Cancelling still finishes the future with a value, an empty optional, so result() can be
        // read either way.
        QCOMPARE(result.result(), std::nullopt);
    }
};

VELMORA_TEST(TestAppDateField)
#include "tst_app_date_field.moc"
