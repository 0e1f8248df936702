#pragma once

#include "features/tenant/company_operations/data/employee_option_model.h"
#include "features/tenant/record_centre/data/payroll_period_item.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"

#include <array>
#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;

// One employee's payroll line in a draft period: the employee (the first one to start with)
// and the ten figures, typed the Turkish way ("1.250,50"); a blank figure is 0. A figure that
// is no amount keeps the dialog open with its message. It always starts empty: the lines the
// period holds already are not shown.
class PayrollLineForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayrollLineForm)

public:
    static constexpr int kFigureCount = 10;

    PayrollLineForm(SupportToolsRepository repository, PayrollPeriodItem period,
                    const QList<EmployeeOptionModel>& employees, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }

private:
    std::optional<QFuture<QVariant>> request();

    SupportToolsRepository m_repository;
    PayrollPeriodItem m_period;
    AppDropdownFormField* m_employee;
    std::array<AppTextField*, kFigureCount> m_figures{};
    FormSubmission* m_submission;
};

// Opens the line dialog for a draft period; true once the line was saved.
QFuture<bool> showPayrollLineDialog(QWidget* context, SupportToolsRepository repository,
                                    PayrollPeriodItem period,
                                    const QList<EmployeeOptionModel>& employees);

} // namespace velmora
