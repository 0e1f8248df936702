/*
 * Feeds one handler from two sources: the service's signal for keys dispatched from now on, and a
 * single look at its pending action after the next frame.
 */
#include "features/workspace/presentation/notification_action_listener.h"

#include "features/notifications/data/push_notification_service.h"

namespace velmora {

NotificationActionListener::NotificationActionListener(PushNotificationService& notifications,
                                                       TimerFactory& timers, Handler handler,
                                                       QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    connect(&notifications, &PushNotificationService::actionDispatched, this,
            [this](const QString& key) { m_handler(key); });
    // The callback holds the service by reference, so the service must outlive this wait.
    m_takePending = timers.afterNextFrame([this, &notifications] {
        m_handler(notifications.takePendingAction());
        m_takePending.reset();
    });
}

} // namespace velmora

#include "moc_notification_action_listener.cpp"
