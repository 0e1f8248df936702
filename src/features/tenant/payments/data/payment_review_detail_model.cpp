/*
 * Reads a payment's detail in two steps from the same JSON object: first the fields shared with
 * the list entry, then the four lists only the detail has.
 */
#include "features/tenant/payments/data/payment_review_detail_model.h"

#include "core/json/json_reader.h"

namespace velmora {

PaymentReviewDetailModel PaymentReviewDetailModel::fromJson(const QJsonObject& json,
                                                            const QDateTime& now)
{
    PaymentReviewDetailModel detail;
    // Assigning through the base reference fills just the inherited part, so fields added to
    // PaymentReviewModel arrive here without further code.
    static_cast<PaymentReviewModel&>(detail) = PaymentReviewModel::fromJson(json, now);
    detail.openCharges = json::listOf<OpenChargeModel>(json::arrayOrEmpty(json, u"open_charges"));
    detail.allocations =
        json::listOf<PaymentAllocationItemModel>(json::arrayOrEmpty(json, u"allocations"));
    detail.history =
        json::listOf<PaymentHistoryItemModel>(json::arrayOrEmpty(json, u"history"), now);
    detail.editRequests =
        json::listOf<PaymentEditRequestModel>(json::arrayOrEmpty(json, u"edit_requests"), now);
    return detail;
}

} // namespace velmora
