#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include <QWidget>

namespace velmora {

// Every manual payment of a company in the order the service sent them: the period with its
// partial and installment badges, when, what and why, and the amount.
class PaymentHistoryCard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaymentHistoryCard)

public:
    explicit PaymentHistoryCard(const TenantAdminModel& tenant, QWidget* parent = nullptr);
};

} // namespace velmora
