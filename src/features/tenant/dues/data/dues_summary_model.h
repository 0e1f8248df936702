#pragma once

#include "core/money/money.h"

#include <QJsonObject>

namespace velmora {

// The company's dues figures. Default-constructed every figure is 0: the summary a page shows
// before the first answer, or instead of one when it may not read the figures.
struct DuesSummaryModel {
    int unitCount = 0;
    int debtorUnitCount = 0;
    Money totalReceivable;       // every unit's debt
    Money totalAdvance;          // every unit's credit
    Money overdueAmount;         // the debt past its due dates
    Money collectedThisMonth;    // collections of the current month
    Money chargedThisMonth;      // charges of the current month
    int pendingPaymentCount = 0; // declared payments waiting for the management's review

    static DuesSummaryModel fromJson(const QJsonObject& json);
};

} // namespace velmora
