#pragma once

#include "core/money/money.h"
#include "features/tenant/dues/data/statement_line_model.h"
#include "features/tenant/payments/data/open_charge_model.h"

#include <optional>
#include <QList>

namespace velmora {

// The account statement of one unit: its balance, the charges still open and its movements.
struct UnitStatementModel {
    QString unitId;
    QString unitNumber;
    QString blockName;
    QString propertyId;
    QString propertyName;
    Money balance;
    Money overdueAmount;
    QList<OpenChargeModel> openCharges;         // required by the record
    QList<StatementLineModel> lines;            // required; in the order the service sends them
    std::optional<QDateTime> visibilityStartAt; // where the visible movements start
    Money priorBalance;                         // carried from before that start
    std::optional<QString> privacyNote;

    static UnitStatementModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
