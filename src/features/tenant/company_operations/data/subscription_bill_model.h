#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One monthly bill of a subscription, as the subscription's detail shows it. Nothing fails the
// record: a value of another type reads as none (amounts as 0), and a month that is no whole
// number from 1 to 12 as none, which the detail of its subscription refuses.
struct SubscriptionBillModel {
    std::optional<QString> subscriptionId; // as sent (`sentText`)
    std::optional<int> periodMonth;
    std::optional<QString> periodYear;
    std::optional<QDate> invoiceDate;
    std::optional<QDate> dueDate;
    Money netAmount;
    Money taxAmount;
    Money totalAmount;
    std::optional<QString> consumptionAmount;
    std::optional<QString> consumptionUnit;
    bool paid = false; // "PAID"
    std::optional<QDate> paidOn;
    std::optional<QString> invoiceNumber;

    static SubscriptionBillModel fromJson(const QJsonObject& json);
};

} // namespace velmora
