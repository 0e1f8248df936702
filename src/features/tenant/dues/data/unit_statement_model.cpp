/*
 * Builds a unit's account statement from one JSON object, leaving the entries of its two arrays to
 * the record types that read them.
 */
#include "features/tenant/dues/data/unit_statement_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

UnitStatementModel UnitStatementModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    UnitStatementModel statement;
    statement.unitId = json::requireString(json, u"unit_id");
    statement.unitNumber = json::requireString(json, u"unit_number");
    statement.blockName = json::requireString(json, u"block_name");
    statement.propertyId = json::requireString(json, u"property_id");
    statement.propertyName = json::requireString(json, u"property_name");
    statement.balance = json::money(json, u"balance");
    statement.overdueAmount = json::money(json, u"overdue_amount");
    statement.openCharges =
        json::listOf<OpenChargeModel>(json::requireArray(json, u"open_charges"));
    // Only the movements need `now`; open charges are read without it. No sorting happens here:
    // collection_rules::newestFirst does that on a list of its own.
    statement.lines = json::listOf<StatementLineModel>(json::requireArray(json, u"lines"), now);
    // Stays empty when no start is given. The prior balance is read independently, so its value
    // does not tell whether a start exists.
    statement.visibilityStartAt = instant_rules::optionalLocal(json, u"visibility_start_at");
    statement.priorBalance = json::money(json, u"prior_balance");
    statement.privacyNote = json::optionalString(json, u"privacy_note");
    return statement;
}

} // namespace velmora
