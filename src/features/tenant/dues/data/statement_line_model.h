#pragma once

#include "core/money/money.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One movement of a unit's account: a charge, a collection, a reversal.
struct StatementLineModel {
    QString id;
    QString entryType; // wire value
    QString description;
    Money amount;
    Money runningBalance; // the balance after this movement
    QDateTime occurredAt; // local time; the time of reading when the service sends none

    static StatementLineModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
