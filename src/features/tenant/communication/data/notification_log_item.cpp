/*
 * Turns one JSON object from the service into a row of the delivery history. About half of the
 * keys are kept; the others are checked against the expected shape and their values dropped, so
 * showing one of them needs a new field as well as a change here.
 */
#include "features/tenant/communication/data/notification_log_item.h"

#include "core/json/json_reader.h"

namespace velmora {

NotificationLogItem NotificationLogItem::fromJson(const QJsonObject& json)
{
    using json::Presence;
    NotificationLogItem item;
    item.id = json::requireString(json, u"id");
    json::checkText(json, u"tenant_id", Presence::Required);
    json::checkText(json, u"source", Presence::Nullable);
    item.channel = json::requireString(json, u"channel");
    json::checkText(json, u"recipient_id", Presence::Nullable);
    item.recipientName = json::optionalString(json, u"recipient_name");
    // The contact is required but the name is optional, so a row without a name still has
    // something to identify its recipient by.
    item.recipientContact = json::requireString(json, u"recipient_contact");
    json::checkText(json, u"template_id", Presence::Nullable);
    json::checkText(json, u"template_name", Presence::Nullable);
    item.subject = json::optionalString(json, u"subject");
    item.message = json::requireString(json, u"message");
    // Kept as plain text, not mapped to an enum, so a state the client doesn't know still gets
    // through to the badge rules.
    item.status = json::requireString(json, u"status");
    json::checkText(json, u"provider", Presence::Nullable);
    json::checkText(json, u"provider_message_id", Presence::Nullable);
    json::checkText(json, u"error_message", Presence::Nullable);
    json::checkInteger(json, u"attempt_count", Presence::Nullable);
    json::checkInstant(json, u"scheduled_at", Presence::Nullable);
    json::checkInstant(json, u"sent_at", Presence::Nullable);
    json::checkInstant(json, u"delivered_at", Presence::Nullable);
    // Shown with the value's own fields, as every history time: no change of zone.
    item.createdAt = json::requireInstant(json, u"created_at");
    return item;
}

} // namespace velmora
