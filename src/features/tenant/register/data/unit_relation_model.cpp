/*
 * Reads one ownership or occupancy from JSON and tells the two kinds apart by the relation's wire
 * type.
 */
#include "features/tenant/register/data/unit_relation_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

bool UnitRelationModel::isOwnership() const
{
    // An exact comparison: "OWNER_OCCUPIED" is an occupancy, although it begins with the same
    // word.
    return relationType == u"OWNER";
}

UnitRelationModel UnitRelationModel::fromJson(const QJsonObject& json)
{
    UnitRelationModel relation;
    relation.relationId = json::requireString(json, u"relation_id");
    relation.personId = json::requireString(json, u"person_id");
    // Checked but not kept, so a relation knows its unit by number and names, not by id.
    json::requireString(json, u"unit_id");
    relation.fullName = json::requireString(json, u"full_name");
    relation.propertyName = json::requireString(json, u"property_name");
    relation.blockName = json::requireString(json, u"block_name");
    relation.unitNumber = json::requireString(json, u"unit_number");
    relation.relationType = json::requireString(json, u"relation_type");
    relation.startsAt = instant_rules::requireAsGiven(json, u"starts_at");
    // The end is checked too but not kept; whether the relation has ended is told by `is_active`.
    instant_rules::optionalAsGiven(json, u"ends_at");
    relation.isActive = json::requireBool(json, u"is_active");
    return relation;
}

} // namespace velmora
