/*
 * Reads a leave record into the struct by position; start, end and day count share one type, so a
 * swapped pair would still compile.
 */
#include "features/tenant/company_operations/data/employee_leave_model.h"

#include "features/tenant/company_operations/data/sent_text.h"

namespace velmora {

EmployeeLeaveModel EmployeeLeaveModel::fromJson(const QJsonObject& json)
{
    return {sentText(json.value(u"starts_on")), sentText(json.value(u"ends_on")),
            sentText(json.value(u"total_days")), json.value(u"approved").toBool(),
            sentNonBlank(json.value(u"notes"))};
}

} // namespace velmora
