#include "features/tenant/staff_calendar/data/bulk_planning_answer.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

#include <QJsonArray>

namespace velmora {

BulkPlanningAnswer BulkPlanningAnswer::fromJson(const QJsonObject& json)
{
    BulkPlanningAnswer answer;
    answer.saved = json.value(u"saved") == QJsonValue(true);
    answer.count = json::requireInt(json, u"count", json::kCountRange);
    for (const QJsonValue& value : json::requireArray(json, u"conflicts")) {
        // Each clash is an object, shown as it came: a key in it that cannot be read shows empty,
        // but an element of another kind is no clash and fails the answer like a missing list.
        if (!value.isObject())
            json::throwNotObject();
        const QJsonObject conflict = value.toObject();
        std::optional<QDateTime> startsAt;
        if (conflict.value(u"starts_at").isString()) {
            startsAt = instant_rules::loose(conflict, u"starts_at");
            if (startsAt && startsAt->timeSpec() != Qt::LocalTime)
                startsAt = startsAt->toLocalTime();
        }
        answer.conflicts.append({conflict.value(u"employee_id").toString(), startsAt,
                                 conflict.value(u"message").toString()});
    }
    return answer;
}

} // namespace velmora
