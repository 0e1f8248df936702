#pragma once

#include "features/tenant/data/debt_reminder_preview_model.h"
#include "features/tenant/data/debt_reminder_result_model.h"

#include <QFuture>
#include <QString>

namespace velmora {

class ApiClient;

// The record centre's data of one company; for now the debt reminders the finance centre sends
// to residents in debt. Every call names the company twice, in the query key `tenant_id` and in
// the `X-Tenant-ID` header, as the record centre's service expects.
class SupportToolsRepository final {
public:
    SupportToolsRepository(ApiClient& client, QString tenantId);

    const QString& tenantId() const { return m_tenantId; }

    // Who a reminder of the overdue debts (a balance of 0.01 or more) would reach.
    QFuture<DebtReminderPreviewModel> previewReminders();
    // Queues that reminder. The caller makes `idempotencyKey` once per intended reminder and
    // sends it again with every retry, so the service queues it once.
    QFuture<DebtReminderResultModel> sendReminders(const QString& idempotencyKey);

private:
    QJsonObject reminderBody() const;

    ApiClient& m_client;
    QString m_tenantId;
};

} // namespace velmora
