#pragma once

#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "shared/kit/question.h"

#include <QDate>
#include <QFuture>
#include <QList>

class QWidget;

namespace velmora {

// Defines a working-time template of the company. True once the service accepted it, false
// when the dialog was left; the record the service returns is not used.
QFuture<bool> showShiftDialog(QWidget* context, CompanyOperationsRepository repository);

// What the assignment dialog offers: at least one employee and one shift (the opener checks);
// `today` is the day a new assignment starts on.
struct AssignmentChoices {
    QList<EmployeeModel> employees;
    QList<EmployeeShiftModel> shifts;
    QList<CompanyOfficeModel> offices;
    QDate today;
};

// Gives one employee a shift from a day, until a day or without end, in an office or across
// the company. True once the service accepted it, false when the dialog was left.
QFuture<bool> showAssignmentDialog(QWidget* context, CompanyOperationsRepository repository,
                                   const AssignmentChoices& choices);

// The question before a shift or an assignment is archived (or, with `restore`, brought back).
Question shiftRecordChangeQuestion(bool restore);

} // namespace velmora
