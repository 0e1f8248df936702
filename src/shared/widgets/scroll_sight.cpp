/*
 * Tells a list when the part of it in view may have changed, and works out that part. Nothing is
 * watched until follow has run; it connects the scroll bar and filters events of the ancestors
 * below the scroll area, the viewport included. Scrolling arranges once, a move or resize at once
 * and again from the queue.
 */
#include "shared/widgets/scroll_sight.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

namespace velmora {

ScrollSight::ScrollSight(QWidget* list, std::function<void()> arrange)
    : m_list(list)
    , m_arrange(std::move(arrange))
{
}

void ScrollSight::follow()
{
    QAbstractScrollArea* area = nullptr;
    for (QWidget* ancestor = m_list->parentWidget(); ancestor && !area;
         ancestor = ancestor->parentWidget())
        area = qobject_cast<QAbstractScrollArea*>(ancestor);
    if (area == m_area)
        return;
    for (const QPointer<QWidget>& watched : std::as_const(m_watched)) {
        // An ancestor deleted meanwhile has left a null pointer here.
        if (watched)
            watched->removeEventFilter(this);
    }
    m_watched.clear();
    if (m_area)
        disconnect(m_area->verticalScrollBar(), nullptr, this, nullptr);
    m_area = area;
    if (!area)
        return;
    for (QWidget* ancestor = m_list->parentWidget(); ancestor && ancestor != area;
         ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        m_watched.append(ancestor);
    }
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { m_arrange(); });
}

QRect ScrollSight::areaInSight() const
{
    if (!m_area || !m_area->viewport()->isAncestorOf(m_list))
        return m_list->rect();
    QWidget* viewport = m_area->viewport();
    // The viewport in the list's coordinates: with the list scrolled up by 300 and a viewport 400
    // high, it starts at y 300 and covers 400, cut to the list's own bounds. mapFrom needs the
    // viewport to be an ancestor, hence the check above.
    return QRect(m_list->mapFrom(viewport, QPoint(0, 0)), viewport->size())
        .intersected(m_list->rect());
}

void ScrollSight::arrangeLater()
{
    if (m_arrangePending)
        return;
    m_arrangePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the call, so that an arrange asking for another later pass gets one.
            m_arrangePending = false;
            m_arrange();
        },
        Qt::QueuedConnection);
}

bool ScrollSight::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        m_arrange();
        arrangeLater();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora

#include "moc_scroll_sight.cpp"
