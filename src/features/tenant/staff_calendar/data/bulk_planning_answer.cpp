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
        // The clashes are shown as they came: what cannot be read shows empty.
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
