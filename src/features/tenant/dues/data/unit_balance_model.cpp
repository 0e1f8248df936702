/*
 * Reads one unit's balance row from JSON and picks the name to show for it. The unit, block and
 * property fields are required, while the owners' and occupants' names and the oldest due date may
 * be missing.
 */
#include "features/tenant/dues/data/unit_balance_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

std::optional<QString> UnitBalanceModel::displayName() const
{
    // The order of this list is the order of preference; pointers avoid copying the optionals.
    // Occupants of "  " and owners of " Owner A " give "Owner A", because a blank text counts as
    // missing.
    for (const auto* names : {&occupantNames, &ownerNames}) {
        if (!*names)
            continue;
        const QString trimmed = (*names)->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return std::nullopt;
}

UnitBalanceModel UnitBalanceModel::fromJson(const QJsonObject& json)
{
    UnitBalanceModel row;
    row.unitId = json::requireString(json, u"unit_id");
    row.unitNumber = json::requireString(json, u"unit_number");
    row.blockId = json::requireString(json, u"block_id");
    row.blockName = json::requireString(json, u"block_name");
    row.propertyId = json::requireString(json, u"property_id");
    row.propertyName = json::requireString(json, u"property_name");
    row.ownerNames = json::optionalString(json, u"owner_names");
    row.occupantNames = json::optionalString(json, u"occupant_names");
    row.balance = json::money(json, u"balance");
    row.overdueAmount = json::money(json, u"overdue_amount");
    row.oldestDueAt = instant_rules::optionalLocal(json, u"oldest_due_at");
    return row;
}

} // namespace velmora
