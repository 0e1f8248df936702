#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"
#include "features/super_admin/tenants/data/installment_item_model.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// An installment plan of one fee item, from the service or computed as a local preview (no id).
struct InstallmentPlanModel {
    std::optional<QString> id;
    QString feeItemCode = QStringLiteral("SETUP_FEE");
    SaleCurrency currency;
    QString status = QStringLiteral("ACTIVE");
    Money principalAmount;
    int installmentCount = 2;
    InterestMethod interestMethod;
    double interestRatePercent = 0;
    Money totalInterestAmount;
    Money totalRepaymentAmount;
    Money remainingAmount;
    QList<InstallmentItemModel> installments;

    bool isActive() const { return status == u"ACTIVE"; }

    static InstallmentPlanModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
