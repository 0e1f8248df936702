#pragma once

#include "features/auth/domain/device_registration.h"
#include "features/notifications/data/notification_device.h"

#include <QList>
#include <QStringList>

namespace velmora {

class PushNotificationService;

// The session's device steps, served by the desktop-notification service: after sign-in it
// prepares the desktop's notifications (no device is registered with the service on the desktop);
// at logout it revokes the devices the service holds for this installation.
class NotificationDeviceRegistration final : public DeviceRegistration {
public:
    explicit NotificationDeviceRegistration(PushNotificationService& notifications);

    QFuture<void> syncAuthenticatedDevice(ApiClient& client) override;
    // Revokes, one after the other, the enabled devices of this installation. Any failure ends
    // the revocation; it never fails for its caller.
    QFuture<void> revokeAuthenticatedDevice(ApiClient& client) override;

private:
    PushNotificationService& m_notifications;
};

// The identities of the devices that belong to `installationId` and are enabled, in the order
// listed. A device without an id cannot be revoked and is passed over.
QStringList devicesToRevoke(const QList<NotificationDevice>& devices,
                            const QString& installationId);

} // namespace velmora
