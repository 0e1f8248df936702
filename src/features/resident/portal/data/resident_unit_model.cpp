/*
 * Reads one unit record into the model and composes the unit's label from the two stored names.
 */
#include "features/resident/portal/data/resident_unit_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

QString ResidentUnitModel::label() const
{
    // Both parts are used as they came, untrimmed: an empty block name with unit "12" gives " · No
    // 12", separator included.
    return blockName + u" · No " + unitNumber;
}

ResidentUnitModel ResidentUnitModel::fromJson(const QJsonObject& json)
{
    ResidentUnitModel unit;
    unit.unitId = json::requireString(json, u"unit_id");
    unit.unitNumber = json::requireString(json, u"unit_number");
    unit.blockName = json::requireString(json, u"block_name");
    unit.propertyId = json::requireString(json, u"property_id");
    unit.propertyName = json::requireString(json, u"property_name");
    unit.propertyAddress = json::optionalString(json, u"property_address");
    unit.relation = json::requireString(json, u"relation");
    unit.residentFirstName = json::optionalString(json, u"resident_first_name");
    unit.residentLastName = json::optionalString(json, u"resident_last_name");
    unit.balance = json::money(json, u"balance");
    unit.overdueAmount = json::money(json, u"overdue_amount");
    // Stays empty when there is no due time. No current time stands in for it, which is why this
    // fromJson takes no `now`.
    unit.nextDueAt = instant_rules::optionalLocal(json, u"next_due_at");
    return unit;
}

} // namespace velmora
