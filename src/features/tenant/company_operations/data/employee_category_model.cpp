#include "features/tenant/company_operations/data/employee_category_model.h"

#include "core/json/json_reader.h"

namespace velmora {

EmployeeCategoryModel EmployeeCategoryModel::fromJson(const QJsonObject& json)
{
    // The pickers list whatever came; a missing text reads as empty, as the list always read it.
    return {json::stringOr(json, u"id", {}), json::stringOr(json, u"name", {})};
}

} // namespace velmora
