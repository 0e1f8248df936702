/*
 * Turns one JSON object from the service into a recipient. The unit label and property name are
 * checked but not kept.
 */
#include "features/tenant/communication/data/recipient_option_item.h"

#include "core/json/json_reader.h"

namespace velmora {

RecipientOptionItem RecipientOptionItem::fromJson(const QJsonObject& json)
{
    using json::Presence;
    RecipientOptionItem item;
    item.id = json::requireString(json, u"id");
    item.fullName = json::requireString(json, u"full_name");
    item.email = json::optionalString(json, u"email");
    item.phone = json::optionalString(json, u"phone");
    json::checkText(json, u"unit_label", Presence::Nullable);
    json::checkText(json, u"property_name", Presence::Nullable);
    // No value counts as no account, so hasPanelAccount is true only when the service says so.
    item.hasPanelAccount = json::optionalBool(json, u"has_panel_account").value_or(false);
    return item;
}

} // namespace velmora
