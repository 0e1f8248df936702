#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include <functional>
#include <QDateTime>
#include <QWidget>

namespace velmora {

// One company in the tenant list: quota warning, header, dates, price, owner, renewal and
// payment status, the whole card one button that opens the company.
class TenantCard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantCard)

public:
    static constexpr int kHeight = 395;

    struct Actions {
        std::function<void()> open;
        std::function<void()> dismissQuotaWarning;
    };

    TenantCard(const TenantAdminModel& tenant, const QDateTime& now, Actions actions,
               QWidget* parent = nullptr);

    const QString& tenantId() const { return m_tenantId; }

private:
    QString m_tenantId;
};

} // namespace velmora
