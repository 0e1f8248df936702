#pragma once

#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/employee_model.h"

#include <QDate>
#include <QFuture>

class QWidget;

namespace velmora {

// The three entries of an employee's history. Each sends its own request and answers true once
// it saved, false when it was left; the opener reloads on true. `today` is the day the dialog
// counts from (its starting days and the pickers' limits).
QFuture<bool> showEmployeeCostDialog(QWidget* context, CompanyOperationsRepository repository,
                                     const EmployeeModel& employee, QDate today);
QFuture<bool> showEmployeeLeaveDialog(QWidget* context, CompanyOperationsRepository repository,
                                      const EmployeeModel& employee, QDate today);
QFuture<bool> showTerminationDialog(QWidget* context, CompanyOperationsRepository repository,
                                    const EmployeeModel& employee, QDate today);

} // namespace velmora
