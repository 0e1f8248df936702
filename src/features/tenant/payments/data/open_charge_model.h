#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A charge of a unit that is not yet fully paid, as a unit's statement and a declared payment's
// review show it.
struct OpenChargeModel {
    QString id;
    QString description;
    QString chargeType; // wire value, see chargeTypeLabel
    Money amount;
    Money paidAmount;
    Money openAmount;
    std::optional<QDateTime> dueAt; // local time
    bool isOverdue = false;

    static OpenChargeModel fromJson(const QJsonObject& json);
};

} // namespace velmora
