#pragma once

#include "features/tenant/record_centre/data/payroll_period_item.h"
#include "shared/kit/question.h"

#include <QFuture>

class QWidget;

namespace velmora {

// "Kararı kesinleştir?", confirmed by "Kesinleştir".
Question decisionFinalizeQuestion();

// What a period that is no longer a draft holds, and why it cannot change; closes with "Kapat".
QFuture<void> showPayrollReadOnlyDialog(QWidget* context, const PayrollPeriodItem& period);

} // namespace velmora
