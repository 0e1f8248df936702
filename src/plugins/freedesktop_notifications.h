#pragma once

#include "core/platform/desktop_notifications.h"

#include <QHash>
#include <QObject>

class QDBusInterface;

namespace velmora {

// Desktop notifications on Linux: the freedesktop notification service on the session bus.
// Activating a notification (its default action) hands its payload to the registration.
class FreedesktopNotifications final : public QObject, public DesktopNotifications {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FreedesktopNotifications)

public:
    FreedesktopNotifications();
    ~FreedesktopNotifications() override;

    QFuture<void> initialize(const Registration& registration) override;
    QFuture<void> show(int id, const QString& title, const QString& body,
                       const QString& payload) override;

private slots:
    void onActionInvoked(uint notificationId, const QString& actionKey);
    void onNotificationClosed(uint notificationId, uint reason);

private:
    Registration m_registration;
    QDBusInterface* m_service = nullptr;
    // Our identity of a notification -> the service's, so a repeat replaces it.
    QHash<int, uint> m_serverIds;
    QHash<uint, QString> m_payloads;
};

} // namespace velmora
