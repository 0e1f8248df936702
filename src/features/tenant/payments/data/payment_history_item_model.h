#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One event in a payment's history, named as the service names it.
struct PaymentHistoryItemModel {
    QString action;
    std::optional<QString> actorName;
    QDateTime occurredAt; // local time; the time of reading when the service sends none
    std::optional<QString> note;

    static PaymentHistoryItemModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
