#pragma once

#include "named_widget.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/dropdown_menu.h"
#include "shared/widgets/modal_barrier.h"

#include <QAbstractButton>
#include <QListView>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <QWidget>

// What the tests of pages and dialogs ask of the window they are shown in and do in it as a person
// does: the dialog on top, a named button pressed, a click where a person clicks, typing into the
// kit's fields and choosing from its drop-downs.
namespace velmora::testing {

// The dialog on top of `window`: the last of its shown barriers (a dialog opened from a dialog
// comes after it), none while no dialog is open.
inline ModalBarrier* topBarrier(const QWidget& window)
{
    ModalBarrier* top = nullptr;
    for (ModalBarrier* barrier : window.findChildren<ModalBarrier*>()) {
        if (barrier->isVisible())
            top = barrier;
    }
    return top;
}

inline int openDialogs(const QWidget& window)
{
    int open = 0;
    for (const ModalBarrier* barrier : window.findChildren<ModalBarrier*>())
        open += barrier->isVisible() ? 1 : 0;
    return open;
}

// Presses the button named `name` inside `within`, failing the test when there is none or it is
// disabled (a disabled button ignores a press, which would pass unseen).
inline void pressButton(const QWidget* within, const QString& name)
{
    auto* button = within ? within->findChild<QAbstractButton*>(name) : nullptr;
    QVERIFY2(button, qPrintable(u"no button " + name));
    QVERIFY2(button->isEnabled(), qPrintable(name + u" is disabled"));
    button->click();
}

// A press and release of the left button in the middle of `widget`, as a person clicks it.
inline void clickAtCentre(QWidget* widget)
{
    QVERIFY2(widget && widget->isVisible(), "the widget to click is not shown");
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Types `text` key by key, Turkish letters too (QTest::keyClicks takes Latin-1 only).
inline void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Types `text` into a field as a user does (each key an edit the field hears).
inline void typeInto(AppTextField* field, const QString& text)
{
    QWidget* editor = field->editor();
    editor->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    typeKeys(editor, text);
}

// Opens the drop-down and clicks the entry reading `text`.
inline void choose(AppDropdownFormField* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    auto* menu = field->window()->findChild<DropdownMenu*>();
    QVERIFY2(menu, "the menu did not open");
    QListView* list = menu->list();
    const int row = field->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!field->window()->findChild<DropdownMenu*>());
}

// The texts of a drop-down's entries.
inline QStringList entries(const AppDropdownFormField* field)
{
    QStringList texts;
    for (int i = 0; i < field->count(); ++i)
        texts.append(field->itemText(i));
    return texts;
}

} // namespace velmora::testing
