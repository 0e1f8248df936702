#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One company expense, with the object it was read from: the expense form sends it back with
// its keys overwritten. The keys after `counterparty` are optional and never fail the record.
struct CompanyExpenseModel {
    QString id;
    QString title;
    QString category; // a code of expenseCategoryLabels
    QDate expenseDate;
    Money totalAmount;
    QString paymentStatus;             // "PAID" or "PENDING"
    std::optional<QString> officeName; // none: the company as a whole
    std::optional<QString> counterparty;
    std::optional<QString> officeId; // as the service sent it
    Money netAmount;                 // unreadable: 0
    Money taxAmount;                 // unreadable: 0
    std::optional<QString> invoiceNumber;
    std::optional<QString> ettn;
    std::optional<QString> customCategory;
    std::optional<QString> notes;
    bool paidOnSent = false;           // the key is there and not null
    std::optional<QDate> paidOn;       // the day it names, when it names one
    QString paymentMethod;             // a text as it came, else empty
    std::optional<QString> sourceType; // empty when it came as another type than text
    QJsonObject raw;

    // Entered by hand (no source, or "MANUAL"): only those may be edited or archived; the
    // others come from bills, fuel, payroll and the like.
    bool isManual() const;

    static CompanyExpenseModel fromJson(const QJsonObject& json);
};

} // namespace velmora
