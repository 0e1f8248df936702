/*
 * Reads one unit of the unit directory: first the part shared with other units, then its place,
 * owners and occupants.
 */
#include "features/tenant/register/data/unit_directory_model.h"

#include "core/json/json_reader.h"

namespace velmora {

UnitDirectoryModel UnitDirectoryModel::fromJson(const QJsonObject& json)
{
    UnitDirectoryModel unit;
    // Assigns only the base part, and all of it, so it has to come before `unitType` is set.
    static_cast<IndependentUnitModel&>(unit) = IndependentUnitModel::fromJson(json);
    unit.unitType = json::requireString(json, u"unit_type");
    // `property_id`, `block_id` and `balance` are read for their checks alone and not kept.
    json::requireString(json, u"property_id");
    unit.propertyName = json::requireString(json, u"property_name");
    unit.propertyType = json::requireString(json, u"property_type");
    json::requireString(json, u"block_id");
    unit.blockName = json::requireString(json, u"block_name");
    json::lenientNumber(json, u"balance");
    unit.owners = json::listOf<UnitRelationModel>(json::requireArray(json, u"owners"));
    unit.occupants = json::listOf<UnitRelationModel>(json::requireArray(json, u"occupants"));
    return unit;
}

} // namespace velmora
