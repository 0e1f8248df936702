/*
 * Builds a company entry from JSON, reading both fields with requireString, id first.
 */
#include "features/tenant/workspace/data/tenant_option.h"

#include "core/json/json_reader.h"

namespace velmora {

TenantOption TenantOption::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"id"), json::requireString(json, u"name")};
}

} // namespace velmora
