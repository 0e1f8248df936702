/*
 * Decodes one automation rule from the service's JSON, filling defaults for absent optional values
 * and checking several fields that it does not store.
 */
#include "features/tenant/communication/data/communication_automation_item.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

CommunicationAutomationItem CommunicationAutomationItem::fromJson(const QJsonObject& json)
{
    using json::Presence;
    CommunicationAutomationItem item;
    item.id = json::requireString(json, u"id");
    json::checkText(json, u"tenant_id", Presence::Required);
    item.name = json::requireString(json, u"name");
    item.triggerEvent = json::requireString(json, u"trigger_event");
    item.channel = json::requireString(json, u"channel");
    json::checkText(json, u"template_id", Presence::Required);
    item.templateName = json::optionalString(json, u"template_name");
    // The offset is checked but not kept, so code holding an item cannot tell how many days it
    // shifts the sending.
    json::checkInteger(json, u"offset_days", Presence::Nullable);
    item.scheduleTime = json::optionalString(json, u"schedule_time").value_or(u"10:00"_s);
    // A rule without the flag counts as active; only an explicit false turns it off.
    item.isActive = json::optionalBool(json, u"is_active").value_or(true);
    json::checkInstant(json, u"created_at", Presence::Required);
    json::checkInstant(json, u"updated_at", Presence::Required);
    return item;
}

} // namespace velmora
