#include "shared/widgets/frame_gathering.h"

#include "shared/widgets/pending_layouts.h"

#include <QCoreApplication>
#include <QEvent>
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
        if (event->type() == QEvent::Show && watched->isWidgetType() && !isWindowWidget(watched)) {
            m_shown = true;
        } else if (event->type() == QEvent::UpdateRequest && m_shown && isWindowWidget(watched)) {
            m_shown = false;
            // Layouts first: a box laid out anew changes what its widgets' updates cover.
            settlePendingLayouts();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        }
        return false;
    }

private:
    // Whether a widget was shown since the last frame: only then are its layout and first
    // update posted behind the frame. A frame for anything else is left as Qt paints it.
    bool m_shown = false;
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
