#pragma once

#include "core/money/money.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One unit of a charge-run preview and what it would be charged.
struct ChargeRunLineModel {
    QString unitId;
    QString unitNumber;
    QString blockName;
    std::optional<QString> duesPlanName; // the unit's dues group
    Money amount;
    std::optional<bool> isOverridden; // the amount was set by hand

    static ChargeRunLineModel fromJson(const QJsonObject& json);
};

} // namespace velmora
