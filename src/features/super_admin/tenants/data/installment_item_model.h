#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One installment of a plan.
struct InstallmentItemModel {
    std::optional<QString> id;
    int installmentNo = 1;
    QDateTime dueDate;
    SaleCurrency currency;
    Money totalAmount;
    Money paidAmount;
    Money remainingAmount;
    InstallmentStatus status;

    // "DD.MM.YYYY" of the due date in local time.

    // A missing or unreadable due date reads as `now`.
    static InstallmentItemModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
