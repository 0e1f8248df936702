/*
 * Maps each back-office collection to the fixed path segment that stands for it in a request.
 */
#include "features/tenant/company_operations/data/operations_section.h"

namespace velmora {

QString operationsSectionPath(OperationsSection section)
{
    // Without a default label, compilers that check enum switches can warn when a new section has
    // no case here.
    switch (section) {
    case OperationsSection::Employees:
        return QStringLiteral("employees");
    case OperationsSection::EmployeeShifts:
        return QStringLiteral("employee-shifts");
    case OperationsSection::ShiftAssignments:
        return QStringLiteral("shift-assignments");
    case OperationsSection::Offices:
        return QStringLiteral("offices");
    case OperationsSection::Subscriptions:
        return QStringLiteral("subscriptions");
    case OperationsSection::Vehicles:
        return QStringLiteral("vehicles");
    case OperationsSection::Expenses:
        return QStringLiteral("expenses");
    case OperationsSection::Vendors:
        return QStringLiteral("vendors");
    case OperationsSection::Assets:
        return QStringLiteral("assets");
    }
    // Reached only by a value outside the enumerators, which gives a null string.
    return {};
}

} // namespace velmora
