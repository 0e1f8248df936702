#pragma once

#include "core/money/money.h"

#include <optional>
#include <QJsonObject>

namespace velmora {

// One figure of the finance analytics: its value in the period asked for, in the comparison
// period the service chose, and the change between them in percent where the service gives one.
struct FinanceMetricModel {
    Money current;
    Money previous;
    // Absent or null: no change given. Any other value is read leniently, so a text that is no
    // number is a change of 0, not none.
    std::optional<double> changePercent;

    static FinanceMetricModel fromJson(const QJsonObject& json);
};

} // namespace velmora
