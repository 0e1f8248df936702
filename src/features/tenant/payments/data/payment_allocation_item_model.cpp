/*
 * Turns one JSON object into the share of a payment put on a single charge, keeping the charge's
 * own amount beside the allocated part. The due date is the one field kept as optional.
 */
#include "features/tenant/payments/data/payment_allocation_item_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

PaymentAllocationItemModel PaymentAllocationItemModel::fromJson(const QJsonObject& json)
{
    PaymentAllocationItemModel item;
    item.chargeId = json::requireString(json, u"charge_id");
    item.chargeDescription = json::requireString(json, u"charge_description");
    item.chargeType = json::requireString(json, u"charge_type");
    item.chargeAmount = json::money(json, u"charge_amount");
    item.allocatedAmount = json::money(json, u"allocated_amount");
    item.dueAt = instant_rules::optionalLocal(json, u"due_at");
    return item;
}

} // namespace velmora
