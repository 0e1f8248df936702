#include "features/tenant/record_centre/data/decision_item.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

DecisionItem DecisionItem::fromJson(const QJsonObject& json)
{
    DecisionItem decision;
    decision.id = json::requireString(json, u"id");
    decision.decisionNumber = json::requireString(json, u"decision_number");
    decision.title = json::requireString(json, u"title");
    decision.body = json::requireString(json, u"body");
    // The whole text must be an ISO-8601 date or instant; its day is the one it names.
    (void)instant_rules::requireAsGiven(json, u"decided_on");
    decision.decidedDay = json::requireDay(json, u"decided_on");
    decision.status = json::requireString(json, u"status");
    decision.participants = json::optionalString(json, u"participants");
    return decision;
}

} // namespace velmora
