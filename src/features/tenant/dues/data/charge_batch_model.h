#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One charge run: a batch of charges written to the units of a property, block or unit.
struct ChargeBatchModel {
    QString id;
    QString propertyId;
    QString propertyName;
    QString title;
    QString chargeType; // wire values, see dues_labels.h
    QString basis;
    QString audience;
    QString status; // "REVERSED" once reversed
    std::optional<int> periodYear;
    std::optional<int> periodMonth; // 1 to 12
    Money inputAmount;              // what the user entered
    Money totalAmount;              // what was charged in all
    int unitCount = 0;
    std::optional<QDateTime> dueAt; // local time
    QDateTime postedAt;             // local time; the time of reading when the service sends none
    std::optional<QString> reversalReason;

    bool isReversed() const;
    // "03/2026"; "—" unless both the year and the month are known.
    QString periodLabel() const;

    static ChargeBatchModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
