/*
 * Checks a dropdown form field from the outside, with real mouse, wheel and key events sent to a
 * shown window. Tests that need a field build a fresh DropdownForm, act on the field or on the
 * menu it opens, then compare the typed value, the valueChosen signals and whether a DropdownMenu
 * still exists under the window. Signal spies are created after any initial setValue, so their
 * counts cover the user's action alone. Paired _data slots supply the rows for the tests of the
 * same name.
 */
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/dropdown_menu.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The window owns the field through Qt's parent link, so the raw pointer is valid as long as the
// form lives.
struct DropdownForm {
    QWidget window;
    AppDropdownFormField* field;

    explicit DropdownForm(int options = 3)
    {
        window.resize(480, 700);
        auto* layout = new QVBoxLayout(&window);
        field = new AppDropdownFormField(u"Ödeme yöntemi"_s, &window);
        // Labels count from 1 and values go in tens: the default form holds 10, 20 and 30, and
        // index 1 is "Seçenek 2" with value 20.
        for (int i = 1; i <= options; ++i)
            field->addOption(u"Seçenek %1"_s.arg(i), i * 10);
        layout->addWidget(field);
        // The stretch takes the spare height, which keeps the field at the top with room below it
        // for the menu.
        layout->addStretch();
        window.show();
    }

    // Gives null when the click opened no menu, so callers verify the pointer before using it.
    DropdownMenu* open() const
    {
        QTest::mouseClick(field, Qt::LeftButton);
        return window.findChild<DropdownMenu*>();
    }
};

} // namespace

class TestAppDropdownFormField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void startsWithoutAValueAndCarriesItsLabel()
    {
        DropdownForm form;
        // A plain QComboBox selects the first item added to it; this field must stay empty
        // although it already has three options.
        QCOMPARE(form.field->currentIndex(), -1);
        QCOMPARE(form.field->value<int>(), std::nullopt);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.field);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        QCOMPARE(accessible->text(QAccessible::Name), u"Ödeme yöntemi"_s);
    }

    void shownField_paintsItself_withoutQtsPopupList()
    {
        // The house sheets pass it by: they change nothing it shows, and under the style-sheet
        // style a combo box builds the popup list it never opens.
        DropdownForm form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        QVERIFY(!form.field->style()->inherits("QStyleSheetStyle"));
        // Looks among the children instead of calling QComboBox::view(), which would itself create
        // the list.
        QVERIFY(!form.field->findChild<QAbstractItemView*>());
    }

    void clickingAnItem_choosesItsValue()
    {
        DropdownForm form;
        QSignalSpy chosen(form.field, &AppDropdownFormField::valueChosen);
        DropdownMenu* menu = form.open();
        QVERIFY(menu);
        QListView* list = menu->list();
        // visualRect() answers in viewport coordinates, so the click goes to the viewport and not
        // to the list.
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(form.field->value<int>(), std::optional(20));
        QCOMPARE(form.field->currentText(), u"Seçenek 2"_s);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.constFirst().constFirst().toInt(), 20);
        QTRY_VERIFY(!form.window.findChild<DropdownMenu*>());
    }

    void escapeOrATapOutside_closesWithoutAChoice_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("tap outside") << false;
    }

    void escapeOrATapOutside_closesWithoutAChoice()
    {
        QFETCH(bool, escape);
        DropdownForm form;
        form.field->setValue(std::optional(30));
        QSignalSpy chosen(form.field, &AppDropdownFormField::valueChosen);
        // QPointer turns null when the menu is destroyed, which is what the wait below relies on.
        QPointer<DropdownMenu> menu = form.open();
        QVERIFY(menu);
        if (escape)
            QTest::keyClick(menu->list(), Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(470, 690));
        QTRY_VERIFY(!menu);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(form.field->value<int>(), std::optional(30));
    }

    // A wheel turn the field ignores is one Qt hands on to the widgets around it, up to the
    // page's scroll area.
    void wheel_overTheField_keepsTheValueAndPassesTheTurnOn()
    {
        DropdownForm form;
        form.field->setValue(std::optional(20));
        QSignalSpy chosen(form.field, &AppDropdownFormField::valueChosen);
        // Starting from 20 there is an option on either side. If the turns did step, they would go
        // 30, 20, 30, so the odd third turn keeps a wrong step from cancelling out.
        for (const int delta : {-120, 120, -120}) {
            const QPointF inside(20, 30);
            QWheelEvent wheel(inside, form.field->mapToGlobal(inside), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(form.field, &wheel);
            // Events start out accepted, so this holds only if the field refused the turn.
            QVERIFY(!wheel.isAccepted());
        }
        QCOMPARE(form.field->value<int>(), std::optional(20));
        QCOMPARE(chosen.count(), 0);
    }

    void keys_reachOnlyAFocusedField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("focusedValue"); // 0: the menu opens instead, the value stays
        QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 30;
        QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << 10;
        QTest::newRow("end") << int(Qt::Key_End) << int(Qt::NoModifier) << 30;
        // Each label begins with S, so the search moves on from the current option 2 to option 3,
        // value 30.
        QTest::newRow("a letter") << int(Qt::Key_S) << int(Qt::NoModifier) << 30;
        QTest::newRow("space opens") << int(Qt::Key_Space) << int(Qt::NoModifier) << 0;
        QTest::newRow("return opens") << int(Qt::Key_Return) << int(Qt::NoModifier) << 0;
        // Qt reports the keypad's Enter with KeypadModifier, unlike Return.
        QTest::newRow("enter opens") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0;
        QTest::newRow("alt+down opens") << int(Qt::Key_Down) << int(Qt::AltModifier) << 0;
    }

    void keys_reachOnlyAFocusedField()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, focusedValue);
        DropdownForm form;
        auto* other = new QLineEdit(&form.window);
        form.window.layout()->addWidget(other);
        form.field->setValue(std::optional(20));
        // A widget has keyboard focus only while its window is active.
        QApplication::setActiveWindow(&form.window);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QSignalSpy chosen(form.field, &AppDropdownFormField::valueChosen);

        // Sent to the field while another control holds the focus: nothing changes.
        QTest::keyClick(form.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form.field->value<int>(), std::optional(20));
        QCOMPARE(chosen.count(), 0);
        QVERIFY(!form.window.findChild<DropdownMenu*>());

        // Pressed on the focused field: a step for arrows and letters, the menu for the rest.
        form.field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(form.field->hasFocus());
        QTest::keyClick(form.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Zero is free to mean "opens the menu" because option values start at 10.
        if (focusedValue != 0) {
            QCOMPARE(form.field->value<int>(), std::optional(focusedValue));
            // The spy also covers the unfocused press, so one signal in total belongs to the
            // focused press.
            QCOMPARE(chosen.count(), 1);
        } else {
            QVERIFY(form.window.findChild<DropdownMenu*>());
            QCOMPARE(form.field->value<int>(), std::optional(20));
            QCOMPARE(chosen.count(), 0);
        }
    }

    void menu_isAtMost340HighAndAsWideAsTheField()
    {
        // Forty rows in 340 pixels would get 8.5 each, too little for text, so the height limit
        // really comes into play.
        DropdownForm form(40);
        DropdownMenu* menu = form.open();
        QVERIFY(menu);
        QVERIFY(menu->panel()->height() <= AppDropdownFormField::kMenuMaxHeight);
        QCOMPARE(menu->panel()->width(), form.field->width());
        // geometry() is relative to the parent widget, so this comparison relies on the panel's
        // parent sharing the window's origin.
        QVERIFY(menu->panel()->geometry().top() >= form.field->geometry().bottom());
    }
};

VELMORA_TEST(TestAppDropdownFormField)
#include "tst_app_dropdown_form_field.moc"
