#pragma once

#include "features/tenant/payments/data/open_charge_model.h"
#include "features/tenant/payments/data/payment_allocation_item_model.h"
#include "features/tenant/payments/data/payment_history_item_model.h"
#include "features/tenant/payments/data/payment_review_model.h"

namespace velmora {

// A declared payment with what its detail adds: the unit's open charges, how the payment was
// spread over charges, what happened to it and every edit request.
struct PaymentReviewDetailModel : PaymentReviewModel {
    QList<OpenChargeModel> openCharges;
    QList<PaymentAllocationItemModel> allocations;
    QList<PaymentHistoryItemModel> history;
    QList<PaymentEditRequestModel> editRequests;

    static PaymentReviewDetailModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
