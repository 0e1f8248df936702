#pragma once

#include "core/money/money.h"
#include "features/tenant/site_operations/data/cash_account_model.h"

#include <QList>

namespace velmora {

// The company's cash book. Default-constructed it is the empty book a page shows when it may
// not read the figure.
struct CashbookSummaryModel {
    Money totalBalance; // an unreadable amount is 0
    QList<CashAccountModel> accounts;

    static CashbookSummaryModel fromJson(const QJsonObject& json);
};

} // namespace velmora
