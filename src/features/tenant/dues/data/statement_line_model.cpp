/*
 * Reads one movement of a unit's statement from its JSON object.
 */
#include "features/tenant/dues/data/statement_line_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

StatementLineModel StatementLineModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    StatementLineModel line;
    line.id = json::requireString(json, u"id");
    line.entryType = json::requireString(json, u"entry_type");
    line.description = json::requireString(json, u"description");
    line.amount = json::money(json, u"amount");
    line.runningBalance = json::money(json, u"running_balance");
    // UnitStatementModel passes one `now` for the whole list, so undated movements share a moment
    // and newestFirst leaves them in the order received.
    line.occurredAt = instant_rules::localOr(json, u"occurred_at", now);
    return line;
}

} // namespace velmora
