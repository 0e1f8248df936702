#pragma once

#include <QJsonObject>

namespace velmora {

// What the service answers to an in-app notification: how many users it reached, 0 for a
// request id it had taken already. An answer without a count (or none at all) reads 0.
struct AppNotificationDelivery {
    int delivered = 0;

    static AppNotificationDelivery fromJson(const QJsonObject& json);
};

} // namespace velmora
