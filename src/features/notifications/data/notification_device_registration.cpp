#include "features/notifications/data/notification_device_registration.h"

#include "core/async/futures.h"
#include "features/notifications/data/push_notification_service.h"

namespace velmora {

NotificationDeviceRegistration::NotificationDeviceRegistration(
    PushNotificationService& notifications)
    : m_notifications(notifications)
{
}

QFuture<void> NotificationDeviceRegistration::syncAuthenticatedDevice(ApiClient&)
{
    return m_notifications.syncAuthenticatedDevice().then([](bool) {});
}

QFuture<void> NotificationDeviceRegistration::revokeAuthenticatedDevice(ApiClient&)
{
    return readyFuture();
}

} // namespace velmora
