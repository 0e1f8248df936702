#pragma once

#include "features/notifications/data/app_notification.h"

#include <optional>
#include <QJsonObject>
#include <QList>

namespace velmora {

// One page of the inbox, newest first, with the user's whole unread count.
struct NotificationInbox {
    QList<AppNotification> items;
    int unreadCount = 0;
    bool hasMore = false;
    std::optional<int> nextOffset; // where the next page starts

    static NotificationInbox fromJson(const QJsonObject& json);
};

} // namespace velmora
