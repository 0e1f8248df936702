#pragma once

#include "features/notifications/data/notification_severity.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One entry of the user's notification inbox.
struct AppNotification {
    QString id;
    NotificationSeverity severity = NotificationSeverity::Info;
    QString title;
    QString body;
    // Where opening the entry leads ("tenant.payments", …); none for an entry that leads nowhere.
    std::optional<QString> actionKey;
    QDateTime createdAt;             // local time
    std::optional<QDateTime> readAt; // local time; none while unread

    bool isUnread() const { return !readAt.has_value(); }

    static AppNotification fromJson(const QJsonObject& json);
};

} // namespace velmora
