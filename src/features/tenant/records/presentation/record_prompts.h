#pragma once

#include "features/tenant/records/data/payroll_period_item.h"

#include <QFuture>

class QWidget;

namespace velmora {

// "Kararı kesinleştir?": true on "Kesinleştir".
QFuture<bool> confirmDecisionFinalize(QWidget* context);

// What a period that is no longer a draft holds, and why it cannot change; closes with "Kapat".
QFuture<void> showPayrollReadOnlyDialog(QWidget* context, const PayrollPeriodItem& period);

} // namespace velmora
