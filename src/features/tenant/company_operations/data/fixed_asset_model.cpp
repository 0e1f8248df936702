/*
 * Fills an asset record from JSON by position. The four leading texts are all QString, so the
 * compiler would not notice if two of them changed places.
 */
#include "features/tenant/company_operations/data/fixed_asset_model.h"

#include "core/json/json_reader.h"

namespace velmora {

FixedAssetModel FixedAssetModel::fromJson(const QJsonObject& json)
{
    return {
        json::requireString(json, u"id"),           json::requireString(json, u"asset_code"),
        json::requireString(json, u"name"),         json::requireString(json, u"category"),
        json::optionalString(json, u"office_name"), json::optionalMoney(json, u"purchase_amount"),
        json::lenientDay(json, u"warranty_end")};
}

} // namespace velmora
