#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"
#include "features/super_admin/tenants/data/installment_plan_model.h"

#include <optional>
#include <QDateTime>
#include <QString>

namespace velmora {

// What the installment planner has typed before it sends a plan.
struct InstallmentPreviewInput {
    QString feeItemCode;
    SaleCurrency currency;
    Money principal;
    double interestRatePercent = 0;
    InterestMethod interestMethod;
    int installmentCount = 2;
    InstallmentInterval interval;
    QString firstDueDate; // an ISO date or instant; unreadable: 30 days after now
};

namespace installment_preview {

// The plan the service would make, computed here in cents: the count is held to 2..120, interest
// is rounded once (half away from zero), every installment but the last is total / count
// (rounded down) and the last takes the rest. None when the interest or the total would pass
// Money's bound: no real plan comes near it.
std::optional<InstallmentPlanModel> calculateLocalPreview(const InstallmentPreviewInput& input,
                                                          const QDateTime& now);

// The due date of installment k + 1: `first` itself for k = 0; monthly: k months on, on the
// same day or the month's last, at local midnight; 15 or 30 days apart otherwise (a custom
// interval counts 30, as the preview has no day count).
QDateTime advanceDate(const QDateTime& first, int k, InstallmentInterval interval);

} // namespace installment_preview

} // namespace velmora
