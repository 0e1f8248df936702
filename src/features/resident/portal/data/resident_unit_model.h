#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A unit the signed-in resident is linked to, with the resident's own standing in it.
struct ResidentUnitModel {
    QString unitId;
    QString unitNumber;
    QString blockName;
    QString propertyId;
    QString propertyName;
    std::optional<QString> propertyAddress;
    QString relation; // shown as the service words it
    std::optional<QString> residentFirstName;
    std::optional<QString> residentLastName;
    Money balance; // positive is debt
    Money overdueAmount;
    std::optional<QDateTime> nextDueAt; // local time

    // "A · No 12".
    QString label() const;

    static ResidentUnitModel fromJson(const QJsonObject& json);
};

} // namespace velmora
