/*
 * Reads the office figures from a JSON object into the struct by position, so the order of the
 * readers must follow the order of the fields.
 */
#include "features/tenant/company_operations/data/company_operations_summary.h"

#include "core/json/json_reader.h"

namespace velmora {

CompanyOperationsSummary CompanyOperationsSummary::fromJson(const QJsonObject& json)
{
    return {json::requireInt(json, u"office_count", json::kCountRange),
            json::requireInt(json, u"active_subscription_count", json::kCountRange),
            json::requireInt(json, u"vehicle_count", json::kCountRange),
            json::money(json, u"current_month_expense")};
}

} // namespace velmora
