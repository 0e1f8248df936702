/*
 * Turns one JSON object from the service into a template value. What the item holds is read into
 * it, while the tenant, the active flag and both timestamps are only checked and then dropped.
 */
#include "features/tenant/communication/data/communication_template_item.h"

#include "core/json/json_reader.h"

namespace velmora {

CommunicationTemplateItem CommunicationTemplateItem::fromJson(const QJsonObject& json)
{
    using json::Presence;
    CommunicationTemplateItem item;
    item.id = json::requireString(json, u"id");
    json::checkText(json, u"tenant_id", Presence::Required);
    item.name = json::requireString(json, u"name");
    item.channel = json::requireString(json, u"channel");
    item.subject = json::optionalString(json, u"subject");
    item.body = json::requireString(json, u"body");
    item.description = json::optionalString(json, u"description");
    // The item has no field for this flag, so callers can't tell an active template from an
    // inactive one.
    json::checkFlag(json, u"is_active", Presence::Nullable);
    json::checkInstant(json, u"created_at", Presence::Required);
    json::checkInstant(json, u"updated_at", Presence::Required);
    return item;
}

} // namespace velmora
