#pragma once

#include "core/money/money.h"

#include <QJsonObject>
#include <QString>

namespace velmora {

// The service's answer to a recorded collection; its callers take it as the sign of success.
struct CollectionResultModel {
    QString paymentId;
    Money settledAmount; // the part that settled charges
    Money advanceAmount; // the part left as credit
    Money balanceAfter;  // the unit's balance afterwards

    static CollectionResultModel fromJson(const QJsonObject& json);
};

} // namespace velmora
