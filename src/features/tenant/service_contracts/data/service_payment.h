#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A payment collected from a contract's client.
struct ServicePayment {
    QString id;
    Money amount;
    QDate paidOn;
    QString method;
    std::optional<QString> referenceNo;
    std::optional<QString> note;

    static ServicePayment fromJson(const QJsonObject& json);
};

} // namespace velmora
