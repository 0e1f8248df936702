#include "shared/widgets/frame_gathering.h"

#include "shared/widgets/pending_layouts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QWidget>

namespace velmora {

namespace {

bool isWindowWidget(const QObject* object)
{
    return object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow();
}

class FrameGathering final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched->isWidgetType() && !isWindowWidget(watched)) {
                auto* widget = static_cast<QWidget*>(watched);
                m_shown.insert(widget, widget);
            }
            break;
        case QEvent::UpdateRequest:
            if (!m_shown.isEmpty() && !m_inFrame && isWindowWidget(watched)) {
                settlePendingLayouts();
                // The frame, painted now; then the first updates it made needless are dropped.
                m_inFrame = true;
                QCoreApplication::sendEvent(watched, event);
                m_inFrame = false;
                dropNeedlessUpdates();
                return true;
            }
            break;
        case QEvent::Paint:
            if (m_inFrame && watched->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(watched);
                if (m_shown.contains(widget)
                    && widget->visibleRegion()
                           .subtracted(static_cast<QPaintEvent*>(event)->region())
                           .isEmpty())
                    m_paintedWhole.append(widget);
            }
            break;
        default:
            break;
        }
        return false;
    }

    // A widget this frame painted whole needs no first update of its own: that would paint it
    // again, and the window with it, in a frame more.
    void dropNeedlessUpdates()
    {
        for (const QPointer<QWidget>& widget : std::as_const(m_paintedWhole)) {
            if (widget)
                QCoreApplication::removePostedEvents(widget, QEvent::UpdateLater);
        }
        m_paintedWhole.clear();
        m_shown.clear();
    }

private:
    // The widgets shown since the last frame that took them in.
    QHash<QWidget*, QPointer<QWidget>> m_shown;
    QList<QPointer<QWidget>> m_paintedWhole;
    bool m_inFrame = false;
};

} // namespace

void gatherPendingWorkIntoFrames(QCoreApplication& application)
{
    static QPointer<FrameGathering> gathering;
    if (gathering)
        return;
    gathering = new FrameGathering(&application);
    application.installEventFilter(gathering);
}

} // namespace velmora
