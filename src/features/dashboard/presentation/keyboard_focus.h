#pragma once

#include <QFocusEvent>

namespace velmora {

// Whether focus arrived from the keyboard (Tab, Shift+Tab, a shortcut): the frame's custom-painted
// controls draw their focus ring only then, not after a click or when a menu focuses its entry.
inline bool isKeyboardFocus(const QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason;
}

} // namespace velmora
