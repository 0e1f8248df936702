#include "shared/widgets/scroll_bar_ahead.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace velmora {

namespace {

class ScrollBarAhead final : public QObject {
public:
    static QString name() { return QStringLiteral("scrollBarAhead"); }

    explicit ScrollBarAhead(QScrollArea* area)
        : QObject(area)
        , m_area(area)
    {
        setObjectName(name());
        area->installEventFilter(this);
        area->viewport()->installEventFilter(this);
    }

    void watch(QWidget* column) { column->installEventFilter(this); }

    // Runs before the column's layout or the scroll area handles what changes the column's size:
    // its own layout request (its layout resizes it, and the area follows), one that reaches the
    // area through the viewport, or the area resized.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool request = event->type() == QEvent::LayoutRequest
                             && (watched == m_area->viewport() || watched == m_area->widget());
        const bool resized = event->type() == QEvent::Resize && watched == m_area;
        if (request || resized)
            showBarIfNeeded();
        return false;
    }

private:
    void showBarIfNeeded()
    {
        QWidget* column = m_area->widget();
        QScrollBar* bar = m_area->verticalScrollBar();
        if (!column || !m_area->widgetResizable() || !m_area->isVisible() || bar->isVisible()
            || m_area->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
            return;
        const QLayout* layout = column->layout();
        if (!(layout ? layout->hasHeightForWidth() : column->sizePolicy().hasHeightForWidth()))
            return;
        // Qt's own rule, so that the bar shown stays: the column is taller than the room at the
        // room's whole width and still taller beside the bar. (A column that wraps by its width,
        // cards in columns, may fit beside the bar though not without it; Qt then keeps no bar.)
        // Qt measures both widths next, from the layouts' caches.
        const QSize room = m_area->maximumViewportSize();
        const int least = qMax(column->minimumWidth(), column->minimumSizeHint().width());
        const int whole = qBound(least, room.width(), column->maximumWidth());
        const int beside =
            qBound(least, room.width() - bar->sizeHint().width(), column->maximumWidth());
        const int height = column->heightForWidth(whole);
        if (height <= room.height() || column->heightForWidth(beside) <= room.height())
            return;
        // Once for a room and a height: should Qt still hide the bar, the choice is left to it
        // rather than the bar shown again at each of its layouts.
        if (room == m_triedRoom && height == m_triedHeight)
            return;
        m_triedRoom = room;
        m_triedHeight = height;
        bar->setRange(0, height - room.height());
        // The area shows the bar for the range in a queued call; laying its children out again now
        // (setting the policy it has does) shows it and narrows the viewport before the column's
        // layout.
        m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    QScrollArea* m_area;
    QSize m_triedRoom;
    int m_triedHeight = -1;
};

} // namespace

void showScrollBarAhead(QScrollArea* area)
{
    auto* ahead = static_cast<ScrollBarAhead*>(
        area->findChild<QObject*>(ScrollBarAhead::name(), Qt::FindDirectChildrenOnly));
    if (!ahead)
        ahead = new ScrollBarAhead(area);
    if (area->widget())
        ahead->watch(area->widget());
}

} // namespace velmora
