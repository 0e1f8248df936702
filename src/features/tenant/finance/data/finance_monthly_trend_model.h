#pragma once

#include "core/money/money.h"

#include <QDateTime>
#include <QJsonObject>

namespace velmora {

// The volumes of one month of the finance trend. The site keys are singular here
// (`property_charge`, `property_collection`), unlike the analytics' own figures.
struct FinanceMonthlyTrendModel {
    QDateTime month; // any day of the month, as the service gives it
    Money companyAccruedRevenue;
    Money companyExpense;
    Money companyCashIn;
    Money companyCashOut;
    Money propertyCharge;
    Money propertyCollection;
    Money propertyCashOut;

    static FinanceMonthlyTrendModel fromJson(const QJsonObject& json);
};

} // namespace velmora
