/*
 * Reads a cash account from JSON, keeping only its id and name.
 */
#include "features/tenant/site_operations/data/cash_account_model.h"

#include "core/json/json_reader.h"

namespace velmora {

CashAccountModel CashAccountModel::fromJson(const QJsonObject& json)
{
    CashAccountModel account;
    account.id = json::requireString(json, u"id");
    // Nothing is stored here, so the read matters only through the reader's own reaction to the
    // field.
    json::optionalString(json, u"property_id");
    json::optionalString(json, u"property_name");
    account.name = json::requireString(json, u"name");
    json::requireString(json, u"account_type");
    json::optionalBool(json, u"is_active");
    return account;
}

} // namespace velmora
