#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/finance/data/finance_analytics_model.h"

#include <QDate>
#include <QFuture>
#include <QString>

namespace velmora {

// The finance centre's data of one company: its analytics for a period of days. A page that
// shows another company builds a new repository.
class FinanceRepository final {
public:
    explicit FinanceRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }
    const QString& tenantId() const { return m_scope.company; }

    // The analytics from `first` to `last`, both days included: they are sent as they are
    // ("yyyy-MM-dd"), nothing added to the last one.
    QFuture<FinanceAnalyticsModel> analytics(QDate first, QDate last);

private:
    CompanyScope m_scope;
};

} // namespace velmora
