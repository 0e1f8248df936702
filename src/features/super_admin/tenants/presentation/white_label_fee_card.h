#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"
#include "features/super_admin/tenants/domain/manual_payment_rules.h"

#include <QWidget>

class QBoxLayout;

namespace velmora {

// A white-label company's fees: its identity, the module prices and setup total, the yearly
// maintenance and monthly usage boxes, the fee ledgers with their "Taksitlendir" and "Tahsil Et"
// and the installment plans with their installments. It shows the record; its buttons ask for
// the payment dialog with their presets.
class WhiteLabelFeeCard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WhiteLabelFeeCard)

public:
    explicit WhiteLabelFeeCard(const TenantAdminModel& tenant, QWidget* parent = nullptr);

signals:
    void paymentRequested(const velmora::ManualPaymentPreset& preset);

private:
    void addIdentity(QBoxLayout* rows, const TenantAdminModel& tenant);
    void addModules(QBoxLayout* rows, const TenantAdminModel& tenant);
    void addYearlyAndMonthly(QBoxLayout* rows, const TenantAdminModel& tenant);
    void addLedgers(QBoxLayout* rows, const TenantAdminModel& tenant);
    void addPlans(QBoxLayout* rows, const TenantAdminModel& tenant);
};

} // namespace velmora
