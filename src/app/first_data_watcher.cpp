#include "app/first_data_watcher.h"

#include "core/diagnostics/startup_trace.h"
#include "shared/kit/tenant_page_frame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace velmora {

FirstDataWatcher::FirstDataWatcher(std::function<void(QByteArray)> shown, QObject* parent)
    : QObject(parent)
    , m_shown(std::move(shown))
{
    qApp->installEventFilter(this);
}

bool FirstDataWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !m_shown || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        auto* frame = qobject_cast<TenantPageFrame*>(above);
        if (!frame)
            continue;
        if (frame->content() != widget)
            return false;
        qApp->removeEventFilter(this);
        startupMark("page shows its data");
        QByteArray name;
        for (QWidget* page = frame->parentWidget(); page && name.isEmpty();
             page = page->parentWidget())
            name = page->objectName().toUtf8();
        // Now, not on a later turn: the frame to report is the one already due, which paints the
        // data; waiting a turn would let it pass and report (and force) the one after.
        auto shown = std::exchange(m_shown, {});
        shown(name.isEmpty() ? QByteArrayLiteral("page") : name);
        deleteLater();
        return false;
    }
    return false;
}

} // namespace velmora

#include "moc_first_data_watcher.cpp"
