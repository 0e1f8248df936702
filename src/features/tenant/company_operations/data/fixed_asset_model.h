/*
 * Holds an asset record whose office, price and warranty end can be absent, which keeps an unknown
 * price apart from a price of zero.
 */
#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One fixed asset.
struct FixedAssetModel {
    QString id;
    QString assetCode;
    QString name;
    QString category;
    std::optional<QString> officeName;
    std::optional<Money> purchaseAmount;
    std::optional<QDate> warrantyEnd;

    static FixedAssetModel fromJson(const QJsonObject& json);
};

} // namespace velmora
