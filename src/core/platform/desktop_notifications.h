#pragma once

#include <functional>
#include <QFuture>
#include <QString>

namespace velmora {

// The desktop's notification service (toasts). Failures arrive as exceptions in the returned
// futures.
class DesktopNotifications {
public:
    static constexpr const char* kServiceName = "desktop_notifications";

    struct Registration {
        QString appName;
        QString appId;
        QString activationGuid;
        // Called with the payload of a notification the user activated, on any thread.
        std::function<void(const QString& payload)> onActivated;
    };

    virtual ~DesktopNotifications() = default;

    // Prepares the service under the application's identity.
    virtual QFuture<void> initialize(const Registration& registration) = 0;
    // Shows a notification; one with the same `id` replaces an earlier one.
    virtual QFuture<void> show(int id, const QString& title, const QString& body,
                               const QString& payload) = 0;
};

} // namespace velmora
