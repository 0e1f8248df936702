/*
 * Decodes one channel record, and also checks fields that the item does not keep, such as the ids
 * and the provider's name.
 */
#include "features/tenant/communication/data/channel_setting_item.h"

#include "core/json/json_reader.h"

namespace velmora {

ChannelSettingItem ChannelSettingItem::fromJson(const QJsonObject& json)
{
    using json::Presence;
    json::checkText(json, u"id", Presence::Required);
    json::checkText(json, u"tenant_id", Presence::Required);
    ChannelSettingItem item;
    item.channel = json::requireString(json, u"channel");
    json::checkText(json, u"provider_name", Presence::Nullable);
    json::checkFlag(json, u"is_enabled", Presence::Nullable);
    item.senderIdentity = json::optionalString(json, u"sender_identity");
    // A missing or null flag counts as not configured, so a channel appears set up only when the
    // service says so.
    item.isConfigured = json::optionalBool(json, u"is_configured").value_or(false);
    item.maskedDetails = json::optionalString(json, u"masked_details");
    return item;
}

} // namespace velmora
