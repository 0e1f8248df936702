/*
 * Builds a ServiceStaff from one JSON object; the start day goes through the require reader, while
 * the end day and the note may be absent and then stay without a value.
 */
#include "features/tenant/service_contracts/data/service_staff.h"

#include "core/json/json_reader.h"

namespace velmora {

ServiceStaff ServiceStaff::fromJson(const QJsonObject& json)
{
    ServiceStaff staff;
    staff.id = json::requireString(json, u"id");
    staff.employeeId = json::requireString(json, u"employee_id");
    staff.serviceType = json::requireString(json, u"service_type");
    staff.staffName = json::requireString(json, u"staff_name");
    staff.startsOn = json::requireDay(json, u"starts_on");
    staff.endsOn = json::optionalDay(json, u"ends_on");
    staff.note = json::optionalString(json, u"note");
    return staff;
}

} // namespace velmora
