/*
 * Stretches a child widget over its top-level window and keeps it in front, by filtering the
 * window's own events. Size and stacking are set at each show; after that, resizes are followed at
 * once and newly added children are answered one event loop turn later.
 */
#include "shared/widgets/window_overlay.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace velmora {

WindowOverlay::WindowOverlay(QWidget* anchor)
    : QWidget(anchor ? anchor->window() : nullptr)
{
    // Without an anchor there is no parent, so nothing is watched and showing leaves the geometry
    // as it is.
    if (QWidget* window = parentWidget())
        window->installEventFilter(this);
}

void WindowOverlay::placeInWindow(const QSize& windowSize)
{
    setGeometry(QRect(QPoint(0, 0), windowSize));
}

void WindowOverlay::showEvent(QShowEvent* event)
{
    if (parentWidget())
        placeInWindow(parentWidget()->size());
    raise();
    QWidget::showEvent(event);
}

bool WindowOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            placeInWindow(parentWidget()->size());
        } else if (event->type() == QEvent::ChildAdded) {
            // A page added to the window later would otherwise cover the overlay; overlays opened
            // later (a menu over a modal) keep their place above it. The child is only complete
            // once the event loop runs again.
            QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
            // The child may be deleted before the timer fires, which its QPointer shows; with the
            // overlay as context, the call is dropped if the overlay goes first.
            QTimer::singleShot(0, this, [this, child] {
                if (child && !qobject_cast<WindowOverlay*>(child) && isVisible())
                    raise();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool WindowOverlay::moveFocusWithin(bool next)
{
    QWidget* current = QApplication::focusWidget();
    if (!current || !isAncestorOf(current))
        current = this;
    QWidget* candidate = current;
    // The focus chain is a ring through the whole window, so widgets outside the overlay are
    // stepped over until the start comes round again.
    for (int guard = 0; guard < 10000; ++guard) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == current)
            break;
        if (isAncestorOf(candidate) && candidate->isVisibleTo(this) && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // True even where no control could take the focus, which then stays put.
    return true;
}

} // namespace velmora

#include "moc_window_overlay.cpp"
