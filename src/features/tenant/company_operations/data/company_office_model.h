#pragma once

#include "core/money/money.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One office of the company, with the object it was read from: the office form sends it back
// with its keys overwritten. The rental keys may be absent and never fail the record.
struct CompanyOfficeModel {
    QString id;
    QString name;
    QString addressLine;
    QString city;
    QString occupancyType; // "RENTED" or "OWNED"
    bool isHeadquarters = false;
    std::optional<Money> monthlyRent;
    std::optional<QString> district;       // as the service sent it
    std::optional<QString> landlordName;   // as the service sent it
    std::optional<Money> depositAmount;    // none when not sent, or when it is no amount
    bool depositUnreadable = false;        // sent, but no decimal amount that fits
    std::optional<QString> rentPaymentDay; // as the service sent it ("5")
    QJsonObject raw;

    static CompanyOfficeModel fromJson(const QJsonObject& json);
};

} // namespace velmora
