#pragma once

#include "core/money/money.h"

#include <QJsonObject>

namespace velmora {

// The office figures of a period.
struct CompanyOperationsSummary {
    int officeCount = 0;
    int activeSubscriptionCount = 0;
    int vehicleCount = 0;
    Money currentMonthExpense; // the period's expense total

    static CompanyOperationsSummary fromJson(const QJsonObject& json);
};

} // namespace velmora
