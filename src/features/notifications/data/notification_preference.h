#pragma once

#include "features/notifications/data/notification_category.h"

#include <QJsonObject>

namespace velmora {

// The channel switches of one category. A switch the service leaves out reads as on.
struct NotificationPreference {
    NotificationCategory category = NotificationCategory::System;
    bool emailEnabled = true;
    bool mobilePushEnabled = true;
    bool webPushEnabled = true;
    bool windowsPushEnabled = true;

    static NotificationPreference fromJson(const QJsonObject& json);
};

} // namespace velmora
