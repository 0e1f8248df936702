/*
 * Reads a charge-run preview, lines included; a single line that breaks its own rules fails the
 * whole preview. The unit count is taken as sent, not compared with the lines.
 */
#include "features/tenant/dues/data/charge_run_preview_model.h"

#include "core/json/json_reader.h"

namespace velmora {

ChargeRunPreviewModel ChargeRunPreviewModel::fromJson(const QJsonObject& json)
{
    ChargeRunPreviewModel preview;
    preview.unitCount = json::requireInt(json, u"unit_count", json::kCountRange);
    preview.totalAmount = json::money(json, u"total_amount");
    preview.lines = json::listOf<ChargeRunLineModel>(json::requireArray(json, u"lines"));
    preview.warnings = json::requireStringList(json, u"warnings");
    return preview;
}

} // namespace velmora
