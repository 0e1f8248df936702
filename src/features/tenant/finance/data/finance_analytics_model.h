#pragma once

#include "features/tenant/finance/data/finance_aging_model.h"
#include "features/tenant/finance/data/finance_metric_model.h"
#include "features/tenant/finance/data/finance_monthly_trend_model.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace velmora {

// The finance analytics of one company for a period of days. The company layer (`company…`) is
// the management company's own business; the site layer (`property…`) the funds of the managed
// buildings, whose dues are never the company's revenue. Days are kept as the service gives
// them and shown by their own calendar fields.
struct FinanceAnalyticsModel {
    QDateTime startsOn;
    QDateTime endsOn;
    QDateTime comparisonStartsOn;
    QDateTime comparisonEndsOn;

    FinanceMetricModel companyAccruedRevenue;
    FinanceMetricModel companyExpense;
    FinanceMetricModel companyOperationalResult;
    FinanceMetricModel companyCashIn;
    FinanceMetricModel companyCashOut;
    FinanceMetricModel companyNetCashFlow;
    FinanceMetricModel propertyCharges;
    FinanceMetricModel propertyCollections;
    FinanceMetricModel propertyCashOut;
    FinanceMetricModel propertyNetCashFlow;

    FinanceAgingModel propertyReceivableAging;
    FinanceAgingModel serviceReceivableAging;

    QList<FinanceMonthlyTrendModel> monthlyTrend; // in the order of the answer
    QStringList accountingBasis;                  // notes on what the figures include

    static FinanceAnalyticsModel fromJson(const QJsonObject& json);
};

} // namespace velmora
