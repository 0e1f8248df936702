#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One company expense, with the object it was read from (the expense view reads further keys).
struct CompanyExpenseModel {
    QString id;
    QString title;
    QString category; // a code of expenseCategoryLabels
    QDate expenseDate;
    Money totalAmount;
    QString paymentStatus;             // "PAID" or "PENDING"
    std::optional<QString> officeName; // none: the company as a whole
    std::optional<QString> counterparty;
    QJsonObject raw;

    // Entered by hand (no source, or "MANUAL"): only those may be edited or archived; the
    // others come from bills, fuel, payroll and the like.
    bool isManual() const;

    static CompanyExpenseModel fromJson(const QJsonObject& json);
};

} // namespace velmora
