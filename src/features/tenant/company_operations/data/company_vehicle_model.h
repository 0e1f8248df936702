/*
 * Holds one vehicle's record as read from JSON. The reader fills the struct by position, so a
 * field moved or inserted here needs the same change in fromJson.
 */
#pragma once

#include "core/money/money.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One company vehicle.
struct CompanyVehicleModel {
    QString id;
    QString plate;
    QString brand;
    QString model;
    int currentKilometer = 0;
    std::optional<QString> officeName;
    std::optional<QString> responsibleEmployeeName;
    Money totalFuelCost;
    std::optional<int> oilChangeDueKm;
    std::optional<int> oilChangeIntervalKm;
    std::optional<int> oilChangeRemainingKm;

    static CompanyVehicleModel fromJson(const QJsonObject& json);
};

} // namespace velmora
