#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/finance/data/debt_reminder_preview_model.h"
#include "features/tenant/finance/data/debt_reminder_result_model.h"

#include <QFuture>
#include <QString>

namespace velmora {

// The record centre's data of one company; for now the debt reminders the finance centre sends
// to residents in debt. Every call names the company as the query key `tenant_id`; the record
// centre's service also expects it in the `X-Tenant-ID` header, which the client adds.
class SupportToolsRepository final {
public:
    explicit SupportToolsRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    // Who a reminder of the overdue debts (a balance of 0.01 or more) would reach.
    QFuture<DebtReminderPreviewModel> previewReminders();
    // Queues that reminder. The caller makes `idempotencyKey` once per intended reminder and
    // sends it again with every retry, so the service queues it once.
    QFuture<DebtReminderResultModel> sendReminders(const QString& idempotencyKey);

private:
    QJsonObject reminderBody() const;

    CompanyScope m_scope;
};

} // namespace velmora
