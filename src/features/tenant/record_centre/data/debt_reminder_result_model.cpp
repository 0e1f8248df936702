/*
 * Decodes the answer to a sent reminder; an object without its one count still decodes, to 0.
 */
#include "features/tenant/record_centre/data/debt_reminder_result_model.h"

#include "core/json/json_reader.h"

namespace velmora {

DebtReminderResultModel DebtReminderResultModel::fromJson(const QJsonObject& json)
{
    return {.queuedCount = json::intOr(json, u"queued_count", 0, json::kCountRange)};
}

} // namespace velmora
