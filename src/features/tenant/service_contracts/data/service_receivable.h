#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// What a contract's client owes for one service period, as the service computed it.
struct ServiceReceivable {
    QString id; // sent back when a payment is booked against it
    int year = 0;
    int month = 0;
    QString description;
    Money amount;
    QDate dueDate;
    Money remainingAmount;
    QString paymentStatus;
    // The period's days; none when the service sends no readable day.
    std::optional<QDate> periodStart;
    std::optional<QDate> periodEnd;

    static ServiceReceivable fromJson(const QJsonObject& json);
};

} // namespace velmora
