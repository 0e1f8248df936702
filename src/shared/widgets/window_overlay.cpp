#include "shared/widgets/window_overlay.h"

#include <QEvent>
#include <QTimer>

namespace velmora {

WindowOverlay::WindowOverlay(QWidget* anchor)
    : QWidget(anchor ? anchor->window() : nullptr)
{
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
            QTimer::singleShot(0, this, [this, child] {
                if (child && !qobject_cast<WindowOverlay*>(child) && isVisible())
                    raise();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
