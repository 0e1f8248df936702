/*
 * Builds a vendor from its JSON: `id` and `name` go through the required reads, the other two
 * through the optional ones.
 */
#include "features/tenant/company_operations/data/vendor_model.h"

#include "core/json/json_reader.h"

namespace velmora {

VendorModel VendorModel::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"id"), json::requireString(json, u"name"),
            json::optionalString(json, u"category"), json::optionalString(json, u"contact_name")};
}

} // namespace velmora
