/*
 * Reads one office from its JSON object, failing on the strict keys and letting the rental ones be
 * absent. The deposit is worked out beforehand because two fields depend on it.
 */
#include "features/tenant/company_operations/data/company_office_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/company_operations/data/sent_text.h"

namespace velmora {

CompanyOfficeModel CompanyOfficeModel::fromJson(const QJsonObject& json)
{
    const QJsonValue deposit = json.value(u"deposit_amount");
    const std::optional<Money> depositAmount = Money::fromWire(deposit);
    // Separates a deposit left out from one that cannot be read: null gives no amount and false,
    // "abc" gives no amount and true.
    const bool depositSent = !deposit.isUndefined() && !deposit.isNull();
    // The values are matched to the fields by position, so this order must follow the declaration
    // of the struct.
    return {json::requireString(json, u"id"),
            json::requireString(json, u"name"),
            json::requireString(json, u"address_line"),
            json::requireString(json, u"city"),
            json::requireString(json, u"occupancy_type"),
            json::requireBool(json, u"is_headquarters"),
            json::optionalMoney(json, u"monthly_rent"),
            sentText(json.value(u"district")),
            sentText(json.value(u"landlord_name")),
            depositAmount,
            depositSent && !depositAmount,
            sentText(json.value(u"rent_payment_day")),
            json};
}

} // namespace velmora
