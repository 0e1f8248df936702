/*
 * Reads an id and a name by position; both are QString, so swapping them would still compile.
 */
#include "features/tenant/company_operations/data/employee_option_model.h"

#include "core/json/json_reader.h"

namespace velmora {

EmployeeOptionModel EmployeeOptionModel::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"id"), json::requireString(json, u"full_name")};
}

} // namespace velmora
