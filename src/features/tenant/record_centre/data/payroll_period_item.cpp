/*
 * Decodes one payroll period from its JSON object, taking identity, month and status as required
 * keys.
 */
#include "features/tenant/record_centre/data/payroll_period_item.h"

#include "core/json/json_reader.h"

namespace velmora {

PayrollPeriodItem PayrollPeriodItem::fromJson(const QJsonObject& json)
{
    PayrollPeriodItem period;
    period.id = json::requireString(json, u"id");
    period.year = json::requireInt(json, u"year", json::kYearRange);
    period.month = json::requireInt(json, u"month", json::kMonthRange);
    period.status = json::requireString(json, u"status");
    // Takes the length alone: the entries are not decoded here.
    period.lineCount = json::arrayOrEmpty(json, u"lines").size();
    return period;
}

} // namespace velmora
