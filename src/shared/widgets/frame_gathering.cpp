#include "shared/widgets/frame_gathering.h"

#include "shared/widgets/pending_layouts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace velmora {

namespace {

class FrameGathering final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            // Layouts first: a box laid out anew changes what its widgets' updates cover.
            settlePendingLayouts();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        }
        return false;
    }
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
