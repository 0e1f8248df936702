#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// A vehicle's fuel purchases and maintenance, as its detail shows them. The answer must carry
// both lists (a missing one fails it); within them nothing fails: a value of another type reads
// as none (amounts as 0), an element that is no object as an entry of nothing.
struct VehicleHistory {
    struct Fuel {
        std::optional<QDate> purchasedOn;
        std::optional<QString> station; // as sent (`sentText`)
        std::optional<QString> fuelType;
        std::optional<QString> litres;
        Money unitPrice;
        Money totalAmount;
        std::optional<QString> kilometre;
    };
    struct Maintenance {
        std::optional<QDate> servicedOn;
        std::optional<QString> type;
        std::optional<QString> description;
        Money totalAmount;
        std::optional<QString> kilometre;
        std::optional<QString> nextServiceKm;
    };

    QList<Fuel> fuel;
    QList<Maintenance> maintenance;

    static VehicleHistory fromJson(const QJsonObject& json);
};

} // namespace velmora
