/*
 * Reads the same JSON object twice: as the employee record and for its temporary password.
 */
#include "features/tenant/company_operations/data/employee_created.h"

#include "core/json/json_reader.h"

namespace velmora {

EmployeeCreated EmployeeCreated::fromJson(const QJsonObject& json)
{
    return {EmployeeModel::fromJson(json), json::optionalString(json, u"temporary_password")};
}

} // namespace velmora
