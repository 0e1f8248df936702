/*
 * Reads one unit of a charge-run preview. The unit's id, number and block name are required; the
 * dues group and the override flag stay unset when absent, so "not sent" remains distinct from
 * false.
 */
#include "features/tenant/dues/data/charge_run_line_model.h"

#include "core/json/json_reader.h"

namespace velmora {

ChargeRunLineModel ChargeRunLineModel::fromJson(const QJsonObject& json)
{
    ChargeRunLineModel line;
    line.unitId = json::requireString(json, u"unit_id");
    line.unitNumber = json::requireString(json, u"unit_number");
    line.blockName = json::requireString(json, u"block_name");
    line.duesPlanName = json::optionalString(json, u"dues_plan_name");
    line.amount = json::money(json, u"amount");
    line.isOverridden = json::optionalBool(json, u"is_overridden");
    return line;
}

} // namespace velmora
