#pragma once

#include "core/money/money.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One office of the company, with the object it was read from: the office forms send it back
// with their keys overwritten, and the views show keys the record does not name.
struct CompanyOfficeModel {
    QString id;
    QString name;
    QString addressLine;
    QString city;
    QString occupancyType; // "RENTED" or "OWNED"
    bool isHeadquarters = false;
    std::optional<Money> monthlyRent;
    QJsonObject raw;

    static CompanyOfficeModel fromJson(const QJsonObject& json);
};

} // namespace velmora
