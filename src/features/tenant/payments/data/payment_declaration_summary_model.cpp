/*
 * Reads the per-state counts and totals of declared payments from one JSON object. A missing count
 * becomes 0, and all counts are read with the same permitted range.
 */
#include "features/tenant/payments/data/payment_declaration_summary_model.h"

#include "core/json/json_reader.h"

namespace velmora {

PaymentDeclarationSummaryModel PaymentDeclarationSummaryModel::fromJson(const QJsonObject& json)
{
    PaymentDeclarationSummaryModel summary;
    summary.pendingCount = json::intOr(json, u"pending_count", 0, json::kCountRange);
    summary.pendingAmount = json::money(json, u"pending_amount");
    summary.pendingReceiptCount = json::intOr(json, u"pending_receipt_count", 0, json::kCountRange);
    summary.pendingReceiptAmount = json::money(json, u"pending_receipt_amount");
    summary.approvedCount = json::intOr(json, u"approved_count", 0, json::kCountRange);
    summary.approvedAmount = json::money(json, u"approved_amount");
    summary.rejectedCount = json::intOr(json, u"rejected_count", 0, json::kCountRange);
    summary.rejectedAmount = json::money(json, u"rejected_amount");
    // This count has no amount beside it. At 0, which a missing field also gives,
    // declaredPaymentFilterChips leaves out the edit request chip.
    summary.pendingEditRequestCount =
        json::intOr(json, u"pending_edit_request_count", 0, json::kCountRange);
    return summary;
}

} // namespace velmora
