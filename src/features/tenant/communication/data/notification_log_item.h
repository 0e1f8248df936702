#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One row of the delivery history.
struct NotificationLogItem {
    QString id;
    QString channel;
    std::optional<QString> recipientName;
    QString recipientContact; // the address or number used
    std::optional<QString> subject;
    QString message;
    QString status; // as the service names it
    QDateTime createdAt;

    static NotificationLogItem fromJson(const QJsonObject& json);
};

} // namespace velmora
