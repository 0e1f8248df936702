/*
 * Builds one failed delivery from its JSON entry: the id is required, the shown texts fall back to
 * placeholders and a missing attempt count is 0.
 */
#include "features/super_admin/health/data/notification_failure_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "features/super_admin/health/data/health_json.h"

using namespace Qt::StringLiterals;

namespace velmora {

NotificationFailureModel NotificationFailureModel::fromJson(const QJsonObject& json)
{
    NotificationFailureModel failure{
        .id = json::requireString(json, u"id"),
        .channel = json::stringOr(json, u"channel", u"-"_s),
        .status = json::stringOr(json, u"status", u"-"_s),
        .title = json::stringOr(json, u"title", u"Bildirim"_s),
        .attemptCount = health_json::wholeNumber(json, u"attempt_count"),
        .nextAttemptAt = instant_rules::loose(json, u"next_attempt_at"),
    };
    // The results of these three calls are not kept. They stand here for the check alone, so
    // removing them would let wrongly typed values through.
    json::checkText(json, u"event_key", json::Presence::Nullable);
    json::checkText(json, u"failure_reason", json::Presence::Nullable);
    instant_rules::loose(json, u"failed_at");
    return failure;
}

} // namespace velmora
