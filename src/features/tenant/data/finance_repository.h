#pragma once

#include "features/tenant/data/finance_analytics_model.h"

#include <QDate>
#include <QFuture>
#include <QString>

namespace velmora {

class ApiClient;

// The finance centre's data of one company: its analytics for a period of days. A page that
// shows another company builds a new repository.
class FinanceRepository final {
public:
    FinanceRepository(ApiClient& client, QString tenantId);

    const QString& tenantId() const { return m_tenantId; }

    // The analytics from `first` to `last`, both days included: they are sent as they are
    // ("yyyy-MM-dd"), nothing added to the last one.
    QFuture<FinanceAnalyticsModel> analytics(QDate first, QDate last);

private:
    ApiClient& m_client;
    QString m_tenantId;
};

} // namespace velmora
