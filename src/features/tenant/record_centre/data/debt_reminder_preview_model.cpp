/*
 * Decodes the reminder preview's counts from the service's JSON object; each count has its own
 * default of 0, so one missing key leaves the other two intact.
 */
#include "features/tenant/record_centre/data/debt_reminder_preview_model.h"

#include "core/json/json_reader.h"

namespace velmora {

DebtReminderPreviewModel DebtReminderPreviewModel::fromJson(const QJsonObject& json)
{
    return {.unitCount = json::intOr(json, u"unit_count", 0, json::kCountRange),
            .recipientCount = json::intOr(json, u"recipient_count", 0, json::kCountRange),
            .skippedWithoutAccount =
                json::intOr(json, u"skipped_without_account", 0, json::kCountRange)};
}

} // namespace velmora
