#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>
#include <variant>

namespace velmora {

// A figure the service recorded, a number or a text: shown as it came.
using OvertimeFigure = std::variant<double, QString>;

// The overtime follow-up of an "EXTRA" event: its state and what each step recorded.
struct OvertimeDetails {
    QString state = QStringLiteral("PLANNED"); // when the service sends none
    // The recorded actual times, in the calendar's zone.
    std::optional<QDateTime> actualStart;
    std::optional<QDateTime> actualEnd;
    std::optional<int> breakMinutes;
    // The recorded net minutes and approved amount, kept as they came (none when not recorded,
    // or sent as neither a number nor a text).
    std::optional<OvertimeFigure> minutes;
    std::optional<OvertimeFigure> amount;
    // The day the payment was recorded, a text shown as it came; none when not recorded (or not
    // sent as a text).
    std::optional<QString> paidOn;

    // The recorded minutes when sent as a number; none for a text.
    std::optional<double> minutesNumber() const;
    // The approved amount as the wire rule reads a number or a text (`Money::fromWire`).
    std::optional<Money> approvedAmount() const;

    // Instants are read in `zone` by the project's instant rule: one written without an offset
    // is a wall-clock time there, one in its daylight-saving gap the instant the clocks moved to.
    static OvertimeDetails fromJson(const QJsonObject& json, const QTimeZone& zone);
};

} // namespace velmora
