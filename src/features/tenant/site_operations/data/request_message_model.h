#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One message of a request's conversation.
struct RequestMessageModel {
    QString authorName;
    QString body;
    bool isInternal = false; // a staff note that residents do not see
    QDateTime createdAt;     // local time; the time of reading when the service sends none

    static RequestMessageModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
