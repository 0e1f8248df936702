#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTimeZone>

namespace velmora {

// The overtime follow-up of an "EXTRA" event: its state and what each step recorded.
struct OvertimeDetails {
    QString state = QStringLiteral("PLANNED"); // when the service sends none
    // The recorded actual times, in the calendar's zone.
    std::optional<QDateTime> actualStart;
    std::optional<QDateTime> actualEnd;
    std::optional<int> breakMinutes;
    // The recorded net minutes and approved amount, a number or a text: shown as they came, so
    // kept as their wire value (undefined when not recorded).
    QJsonValue minutes = QJsonValue::Undefined;
    QJsonValue amount = QJsonValue::Undefined;
    // The day the payment was recorded, a text shown as it came; none when not recorded (or not
    // sent as a text).
    std::optional<QString> paidOn;

    // Instants are read in `zone` by the project's instant rule: one written without an offset
    // is a wall-clock time there, one in its daylight-saving gap the instant the clocks moved to.
    static OvertimeDetails fromJson(const QJsonObject& json, const QTimeZone& zone);
};

} // namespace velmora
