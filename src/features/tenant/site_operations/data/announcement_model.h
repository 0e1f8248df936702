#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// An announcement to the residents of one property, or of all when it names none.
struct AnnouncementModel {
    QString id;
    std::optional<QString> propertyId;
    std::optional<QString> propertyName;
    QString title;
    QString body;
    QString category;
    bool isPinned = false;
    QDateTime publishedAt; // local time; the time of reading when the service sends none
    std::optional<QDateTime> expiresAt;
    bool isExpired = false;
    bool isArchived = false;
    std::optional<QString> authorName;

    static AnnouncementModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
