#pragma once

#include "features/tenant/company_operations/data/employee_inputs.h"
#include "features/tenant/company_operations/data/shift_inputs.h"

#include <QJsonObject>

// The bodies CompanyOperationsRepository sends for the personnel's records: every key always
// present, null standing for "not set"; days as "yyyy-MM-dd", amounts as "12500.00".
namespace velmora::company_operations_bodies {

// `base` (a changed employee's record as it is sent back, or empty) with every key of the form.
QJsonObject employeeBody(const EmployeeDraft& draft, QJsonObject base = {});
QJsonObject employeeCostBody(const EmployeeCostDraft& cost);
QJsonObject employeeLeaveBody(const EmployeeLeaveDraft& leave);
QJsonObject terminationBody(const EmployeeTermination& termination);
// Times as "HH:mm:00", the working days ascending and once each.
QJsonObject shiftBody(const ShiftDraft& shift);
QJsonObject shiftAssignmentBody(const ShiftAssignmentDraft& assignment);

} // namespace velmora::company_operations_bodies
