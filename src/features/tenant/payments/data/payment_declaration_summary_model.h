#pragma once

#include "core/money/money.h"

#include <QJsonObject>

namespace velmora {

// How many declared payments are in each state, and their totals. Default-constructed every
// figure is 0.
struct PaymentDeclarationSummaryModel {
    int pendingCount = 0; // waiting for review
    Money pendingAmount;
    int pendingReceiptCount = 0; // waiting for a receipt
    Money pendingReceiptAmount;
    int approvedCount = 0;
    Money approvedAmount;
    int rejectedCount = 0;
    Money rejectedAmount;
    int pendingEditRequestCount = 0;

    static PaymentDeclarationSummaryModel fromJson(const QJsonObject& json);
};

} // namespace velmora
