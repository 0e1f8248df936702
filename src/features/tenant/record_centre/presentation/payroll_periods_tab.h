#pragma once

#include "features/tenant/record_centre/data/payroll_period_item.h"
#include "features/tenant/record_centre/data/support_tools_inputs.h"

#include <QList>
#include <QWidget>

namespace velmora {

class TenantSection;

// "Bordro kayıtları": the notice that this is no statutory payroll engine, and the periods with
// their status and the step each allows. A row opens its period.
class PayrollPeriodsTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayrollPeriodsTab)

public:
    explicit PayrollPeriodsTab(QWidget* parent = nullptr);

    void showPeriods(const QList<PayrollPeriodItem>& periods);

signals:
    void createRequested();
    void openRequested(const velmora::PayrollPeriodItem& period);
    // "approve" or "mark-paid"; a void asks for its reason first.
    void stepRequested(const velmora::PayrollPeriodItem& period, velmora::PayrollAction action);
    void voidRequested(const velmora::PayrollPeriodItem& period);

private:
    TenantSection* m_section;
};

} // namespace velmora
