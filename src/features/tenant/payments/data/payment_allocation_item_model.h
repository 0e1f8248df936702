#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// The part of a payment put on one charge.
struct PaymentAllocationItemModel {
    QString chargeId;
    QString chargeDescription;
    QString chargeType; // wire value
    Money chargeAmount;
    Money allocatedAmount;
    std::optional<QDateTime> dueAt; // local time

    static PaymentAllocationItemModel fromJson(const QJsonObject& json);
};

} // namespace velmora
