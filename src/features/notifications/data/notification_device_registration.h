#pragma once

#include "features/auth/domain/device_registration.h"

namespace velmora {

class PushNotificationService;

// The session's device steps, served by the desktop-notification service: after sign-in it
// prepares the desktop's notifications (no device is registered with the service on the desktop).
class NotificationDeviceRegistration final : public DeviceRegistration {
public:
    explicit NotificationDeviceRegistration(PushNotificationService& notifications);

    QFuture<void> syncAuthenticatedDevice(ApiClient& client) override;
    // Nothing is registered at the service from here, so there is nothing to revoke yet.
    QFuture<void> revokeAuthenticatedDevice(ApiClient& client) override;

private:
    PushNotificationService& m_notifications;
};

} // namespace velmora
