#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A notification delivery that failed. Only e-mail deliveries can be queued again by hand.
struct NotificationFailureModel {
    QString id;
    QString channel;
    QString status;
    QString title;
    qint64 attemptCount = 0;
    std::optional<QDateTime> nextAttemptAt;

    // "id" is required; the event key, failure time and reason are checked and dropped.
    static NotificationFailureModel fromJson(const QJsonObject& json);

    // Exactly "EMAIL": a channel in another case is another channel.
    bool canRetry() const { return channel == u"EMAIL"; }
    bool isDeadLetter() const { return status == u"DEAD_LETTER"; }

    friend bool operator==(const NotificationFailureModel&,
                           const NotificationFailureModel&) = default;
};

} // namespace velmora
