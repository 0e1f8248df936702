/*
 * Turns one JSON object into an event of a payment's history. The action text is kept as received,
 * and an event without a time takes the caller's current time, so occurredAt needs no presence
 * check.
 */
#include "features/tenant/payments/data/payment_history_item_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

PaymentHistoryItemModel PaymentHistoryItemModel::fromJson(const QJsonObject& json,
                                                          const QDateTime& now)
{
    PaymentHistoryItemModel item;
    item.action = json::requireString(json, u"action");
    item.actorName = json::optionalString(json, u"actor_name");
    item.occurredAt = instant_rules::localOr(json, u"occurred_at", now);
    item.note = json::optionalString(json, u"note");
    return item;
}

} // namespace velmora
