#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// An independent unit of a block: a flat, a shop, an office and the like.
struct IndependentUnitModel {
    QString id;
    QString unitNumber;
    QString unitType; // "APARTMENT" when the service leaves it out
    std::optional<QString> floor;
    // Areas read leniently: a number or a numeric text with a full stop, else nothing.
    std::optional<double> grossAreaM2;
    std::optional<double> netAreaM2;
    std::optional<int> landShareNumerator;
    std::optional<int> landShareDenominator;
    bool isActive = true;

    static IndependentUnitModel fromJson(const QJsonObject& json);
};

} // namespace velmora
