#pragma once

#include "features/tenant/data/dues_summary_model.h"
#include "features/tenant/data/unit_balance_model.h"

#include <QFuture>
#include <QList>

namespace velmora {

class ApiClient;

// The service's dues and payment-review resources of one company. Every request below
// /dues/ names the company as the first query key, `tenant_id`; a page that shows another
// company builds a new repository.
class DuesRepository final {
public:
    DuesRepository(ApiClient& client, QString tenantId);

    const QString& tenantId() const { return m_tenantId; }

    QFuture<DuesSummaryModel> summary();
    // Every unit's balance, or only the units in debt.
    QFuture<QList<UnitBalanceModel>> listBalances(bool onlyDebtors);

private:
    ApiClient& m_client;
    QString m_tenantId;
};

} // namespace velmora
