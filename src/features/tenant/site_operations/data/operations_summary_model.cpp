/*
 * Reads a company's operations figures from one JSON object into plain counts. 0 is the fallback
 * passed for each stored count, so a reply without figures matches a default-constructed summary.
 */
#include "features/tenant/site_operations/data/operations_summary_model.h"

#include "core/json/json_reader.h"

namespace velmora {

OperationsSummaryModel OperationsSummaryModel::fromJson(const QJsonObject& json)
{
    OperationsSummaryModel summary;
    summary.openRequestCount = json::intOr(json, u"open_request_count", 0, json::kCountRange);
    summary.urgentRequestCount = json::intOr(json, u"urgent_request_count", 0, json::kCountRange);
    json::optionalInt(json, u"active_announcement_count");
    summary.bankAccountCount = json::intOr(json, u"bank_account_count", 0, json::kCountRange);
    return summary;
}

} // namespace velmora
