#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One unit's row of the balance list. A balance above 0 is a debt of the unit, below 0 a
// credit (an advance payment).
struct UnitBalanceModel {
    QString unitId;
    QString unitNumber;
    QString blockId;
    QString blockName;
    QString propertyId;
    QString propertyName;
    std::optional<QString> ownerNames;    // every owner's name in one text
    std::optional<QString> occupantNames; // likewise the occupants'
    Money balance;                        // an unreadable amount is 0
    Money overdueAmount;                  // the part of the debt past its due date
    std::optional<QDateTime> oldestDueAt; // local time

    // Who the unit is known by: the occupants, else the owners (trimmed), else nothing.
    std::optional<QString> displayName() const;

    static UnitBalanceModel fromJson(const QJsonObject& json);
};

} // namespace velmora
