/*
 * Reads an employee choice from JSON; the id and the full name are required.
 */
#include "features/tenant/records/data/employee_option.h"

#include "core/json/json_reader.h"

namespace velmora {

EmployeeOption EmployeeOption::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"id"), json::requireString(json, u"full_name")};
}

} // namespace velmora
