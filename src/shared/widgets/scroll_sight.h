#pragma once

#include <functional>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QAbstractScrollArea;
class QWidget;

namespace velmora {

// What of a widget lies in sight in the scroll area around it, for a list that builds only the
// items in and near sight (ItemGrid, the property hub's tiles). It calls `arrange` whenever that
// may have changed: the area scrolled, its viewport resized, or a widget between the viewport and
// the list moved or resized; and once more after the events then queued, since the layouts above
// the list settle its size and place in steps, not all of which reach the list as a resize.
class ScrollSight final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollSight)

public:
    // The list keeps it and deletes it before the list itself is gone.
    ScrollSight(QWidget* list, std::function<void()> arrange);

    // Finds the scroll area around the list again (it was shown, or moved to another page) and
    // watches the widgets up to its viewport.
    void follow();
    // The scroll area the list scrolls in, or null.
    QAbstractScrollArea* area() const { return m_area; }
    // The part of the list inside the area's viewport; the whole list outside a scroll area.
    QRect areaInSight() const;
    // Arranges once the events queued now have been handled; calls made meanwhile join it.
    void arrangeLater();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_list;
    std::function<void()> m_arrange;
    QPointer<QAbstractScrollArea> m_area;
    QList<QPointer<QWidget>> m_watched;
    bool m_arrangePending = false;
};

} // namespace velmora
