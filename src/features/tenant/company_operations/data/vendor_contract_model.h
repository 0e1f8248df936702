#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One contract of a vendor, as the vendor's detail shows it. Nothing fails the record: a value
// of another type reads as none (the fee as 0); a title that is no text reads as none, which the
// detail of its vendor refuses.
struct VendorContractModel {
    std::optional<QString> vendorId; // as sent (`sentText`)
    std::optional<QString> title;
    std::optional<QString> serviceType;
    std::optional<QString> officeName;
    Money periodicFee;
    std::optional<QDate> startsOn;
    std::optional<QDate> endsOn;
    std::optional<QString> paymentDay;

    static VendorContractModel fromJson(const QJsonObject& json);
};

} // namespace velmora
