/*
 * Turns one JSON object into an open charge of a unit. The identifying texts are read as required
 * fields, the due date may be absent, and a charge that carries no overdue flag counts as not
 * overdue.
 */
#include "features/tenant/payments/data/open_charge_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

OpenChargeModel OpenChargeModel::fromJson(const QJsonObject& json)
{
    OpenChargeModel charge;
    charge.id = json::requireString(json, u"id");
    charge.description = json::requireString(json, u"description");
    charge.chargeType = json::requireString(json, u"charge_type");
    charge.amount = json::money(json, u"amount");
    charge.paidAmount = json::money(json, u"paid_amount");
    charge.openAmount = json::money(json, u"open_amount");
    charge.dueAt = instant_rules::optionalLocal(json, u"due_at");
    charge.isOverdue = json::boolOr(json, u"is_overdue", false);
    return charge;
}

} // namespace velmora
