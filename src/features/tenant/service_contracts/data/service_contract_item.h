#pragma once

#include "core/money/money.h"

#include <QJsonObject>
#include <QString>

namespace velmora {

// One service a contract sells (security, cleaning) with its fees.
struct ServiceContractItem {
    QString id;
    QString serviceType;
    Money monthlyFee;
    // The fee of one billing period; the monthly fee when the service sends none.
    Money periodFee;

    static ServiceContractItem fromJson(const QJsonObject& json);
};

} // namespace velmora
