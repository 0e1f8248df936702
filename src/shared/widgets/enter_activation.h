#pragma once

#include <QAbstractButton>
#include <QKeyEvent>

namespace velmora {

// Enter activates a focused custom-painted button, as Space does (Qt's own buttons leave Enter to
// the dialog's default button). Every button-like control of the kit and the frame calls it from
// its keyPressEvent. True when the key was taken.
inline bool clickOnEnter(QAbstractButton& button, const QKeyEvent& event)
{
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && button.isEnabled()) {
        button.animateClick();
        return true;
    }
    return false;
}

} // namespace velmora
