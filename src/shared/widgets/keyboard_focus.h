#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace velmora {

// Whether focus arrived from the keyboard (Tab, Shift+Tab, a shortcut): the frame's custom-painted
// controls draw their focus ring only then, not after a click or when a menu focuses its entry.
inline bool isKeyboardFocus(const QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason;
}

// Hands the focus to `next` (a widget shown in place of `leaving`) when `leaving`, about to be
// hidden, holds it. Hidden with the focus, a widget hands it on as Tab does, to the next control of
// the window (the sidebar's logo, the bottom bar's first entry), which then shows its keyboard
// ring as if a person had tabbed there. Given to `next` by the program, it shows none. Without a
// `next`, nothing keeps the focus.
inline void handFocusBeforeHiding(const QWidget* leaving, QWidget* next)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != leaving && !leaving->isAncestorOf(focused)))
        return;
    if (next)
        next->setFocus(Qt::OtherFocusReason);
    else
        focused->clearFocus();
}

// A button base for the frame's custom-painted controls that remembers how focus arrived, so
// `showsFocusRing()` is true only while focus that came from the keyboard stays.
template <typename Button> class KeyboardFocusRing : public Button {
public:
    using Button::Button;

protected:
    bool showsFocusRing() const { return this->hasFocus() && m_keyboardFocus; }

    void focusInEvent(QFocusEvent* event) override
    {
        m_keyboardFocus = isKeyboardFocus(event);
        Button::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        m_keyboardFocus = false;
        Button::focusOutEvent(event);
    }

private:
    bool m_keyboardFocus = false;
};

} // namespace velmora
