#include "features/tenant/company_operations/data/company_office_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/company_operations/data/sent_text.h"

namespace velmora {

CompanyOfficeModel CompanyOfficeModel::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"id"),
            json::requireString(json, u"name"),
            json::requireString(json, u"address_line"),
            json::requireString(json, u"city"),
            json::requireString(json, u"occupancy_type"),
            json::requireBool(json, u"is_headquarters"),
            json::optionalMoney(json, u"monthly_rent"),
            sentText(json.value(u"district")),
            sentText(json.value(u"landlord_name")),
            Money::fromWire(json.value(u"deposit_amount")),
            sentText(json.value(u"rent_payment_day")),
            json};
}

} // namespace velmora
