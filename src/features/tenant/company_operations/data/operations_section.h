#pragma once

#include <QString>

namespace velmora {

// The back-office collections whose records are archived and restored by path.
enum class OperationsSection {
    Employees,
    EmployeeShifts,
    ShiftAssignments,
    Offices,
    Subscriptions,
    Vehicles,
    Expenses,
    Vendors,
    Assets,
};

// The section's path segment ("employee-shifts").
QString operationsSectionPath(OperationsSection section);

} // namespace velmora
