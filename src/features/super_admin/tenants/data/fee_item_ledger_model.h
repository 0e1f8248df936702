#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// The debt ledger of one fee item of a company. Its active plan is found through
// TenantAdminModel::activePlanForFeeItem, not kept here.
struct FeeItemLedgerModel {
    QString feeItemCode = QStringLiteral("SETUP_FEE");
    QString feeItemLabel;
    SaleCurrency currency;
    bool isRecurringMonthly = false;
    Money totalDebtAmount;
    Money paidAmount;
    Money remainingAmount;
    bool isPaid = false;

    static FeeItemLedgerModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
