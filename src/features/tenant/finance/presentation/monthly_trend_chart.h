#pragma once

#include "features/tenant/finance/data/finance_monthly_trend_model.h"
#include "shared/theme/hues.h"

#include <QList>
#include <QWidget>

namespace velmora {

// "Aylık finansal hacim trendi": one entry per month, in the order of the answer, with its
// volumes as text and as three bars (company revenue blue, site charges amber, collections
// green) on one scale, which the company's expenses widen too. No axes, grid or legend.
class MonthlyTrendChart final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthlyTrendChart)

public:
    static constexpr QRgb kRevenue = hues::kBlue600;
    static constexpr QRgb kCharges = hues::kAmber600;
    static constexpr QRgb kCollections = hues::kForest600;

    explicit MonthlyTrendChart(const QList<FinanceMonthlyTrendModel>& months,
                               QWidget* parent = nullptr);
};

} // namespace velmora
