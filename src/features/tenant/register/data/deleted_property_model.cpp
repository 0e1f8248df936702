/*
 * Reads a deleted property from JSON, checking more fields than it keeps; only the deletion reason
 * may be missing.
 */
#include "features/tenant/register/data/deleted_property_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

DeletedPropertyModel DeletedPropertyModel::fromJson(const QJsonObject& json)
{
    DeletedPropertyModel property;
    property.id = json::requireString(json, u"id");
    property.name = json::requireString(json, u"name");
    // Called for the check alone: the type and the deletion time are demanded but not stored.
    json::requireString(json, u"property_type");
    instant_rules::requireAsGiven(json, u"deleted_at");
    property.deletionReason = json::optionalString(json, u"deletion_reason");
    return property;
}

} // namespace velmora
