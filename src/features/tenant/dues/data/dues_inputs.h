#pragma once

#include "core/money/money.h"

#include <chrono>
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

// Which charge runs to list; every key left unset is left out of the query.
struct ChargeRunFilter {
    std::optional<QString> propertyId;
    std::optional<QString> blockId;
    std::optional<QDateTime> startsAt; // sent in UTC
    std::optional<QDateTime> endsAt;
};

// One unit's amount set by hand in a charge run.
struct ChargeOverride {
    QString unitId;
    Money amount;
};

// A charge run as the charge-run form hands it over, for its preview and for applying it.
struct ChargeRunDraft {
    QString propertyId;
    QString title; // as typed; sent trimmed
    QString chargeType;
    QString basis;
    QString audience;
    Money amount;
    int periodYear = 0;
    int periodMonth = 0; // 1 to 12
    std::optional<QString> blockId;
    std::optional<QString> unitId;
    std::optional<QDateTime> dueAt;  // sent in UTC
    QList<ChargeOverride> overrides; // in the order the user entered them
};

// A collection as the collection form hands it over; texts as typed, blanks not sent.
struct CollectionInput {
    QString unitId;
    Money amount;
    QString method; // collection method wire value
    QDate occurredOn;
    QString bankReference;
    QString note;
    std::optional<QString> cashAccountId;
    // Made once for one intended collection (`collectionIdempotencyKey`) and sent again with
    // every retry of it, so that the service books it once.
    QString idempotencyKey;
};

// "collection-<unit>-<microseconds since the epoch>".
inline QString collectionIdempotencyKey(const QString& unitId, std::chrono::microseconds sinceEpoch)
{
    return QStringLiteral("collection-") + unitId + QLatin1Char('-')
           + QString::number(sinceEpoch.count());
}

inline QString collectionIdempotencyKey(const QString& unitId)
{
    return collectionIdempotencyKey(unitId,
                                    std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::system_clock::now().time_since_epoch()));
}

} // namespace velmora
