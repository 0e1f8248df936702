#include "features/tenant/company_operations/data/shift_assignment_model.h"

#include "core/json/json_reader.h"

namespace velmora {

ShiftAssignmentModel ShiftAssignmentModel::fromJson(const QJsonObject& json)
{
    ShiftAssignmentModel assignment;
    assignment.id = json::requireString(json, u"id");
    json::requireString(json, u"employee_id");
    assignment.employeeName = json::requireString(json, u"employee_name");
    assignment.shiftName = json::requireString(json, u"shift_name");
    assignment.officeName = json::optionalString(json, u"office_name");
    assignment.startsOn = json::requireDay(json, u"starts_on");
    // The end as it came, also one before the start: the assignment form sends that order
    // unchanged, and an assignment with an end is never shown as open-ended.
    assignment.endsOn = json::lenientDay(json, u"ends_on");
    return assignment;
}

} // namespace velmora
