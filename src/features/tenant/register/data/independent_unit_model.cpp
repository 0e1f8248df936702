/*
 * Reads one unit from JSON. The id, number and active flag are required, the type has a default,
 * and the rest stay empty when absent.
 */
#include "features/tenant/register/data/independent_unit_model.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

IndependentUnitModel IndependentUnitModel::fromJson(const QJsonObject& json)
{
    IndependentUnitModel unit;
    unit.id = json::requireString(json, u"id");
    unit.unitNumber = json::requireString(json, u"unit_number");
    unit.unitType = json::stringOr(json, u"unit_type", u"APARTMENT"_s);
    unit.floor = json::optionalString(json, u"floor");
    unit.grossAreaM2 = json::lenientNumber(json, u"gross_area_m2");
    unit.netAreaM2 = json::lenientNumber(json, u"net_area_m2");
    // The two halves are read separately, so one may be set without the other; check both before
    // dividing.
    unit.landShareNumerator = json::optionalInt(json, u"land_share_numerator");
    unit.landShareDenominator = json::optionalInt(json, u"land_share_denominator");
    unit.isActive = json::requireBool(json, u"is_active");
    return unit;
}

} // namespace velmora
