/*
 * Records one employee's payroll figures in a period. One table drives the form: the constructor
 * makes a currency field for each entry, and request() uses the same index to write that field's
 * amount into the matching PayrollLine member. All amounts are typed in; the form neither derives
 * net pay or employer cost from the other figures nor compares them. A successful save closes the
 * modal with true.
 */
#include "features/tenant/record_centre/presentation/payroll_line_form.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Ties a text field to the PayrollLine member it fills. The table's size is fixed by kFigureCount:
// an extra entry does not compile, but a missing one would leave an element with a null `member`,
// which request() must not dereference. A new figure therefore needs both the count and an entry.
struct PayrollFigureField {
    QStringView name;
    QStringView label;
    // The text the field opens with. Gross salary, net pay and total employer cost open blank, the
    // others at "0".
    QStringView start;
    // Pointer to member, so one loop can fill all the figures without a branch for each.
    Money PayrollLine::*member;
};

// In the order the dialog shows them.
const std::array<PayrollFigureField, PayrollLineForm::kFigureCount> kPayrollFigureFields{{
    {u"grossSalaryField", u"Brüt ücret", u"", &PayrollLine::grossSalary},
    {u"overtimeField", u"Mesai", u"0", &PayrollLine::overtime},
    {u"bonusField", u"Prim / ikramiye", u"0", &PayrollLine::bonus},
    {u"employeeSsiField", u"Çalışan SGK kesintisi", u"0", &PayrollLine::employeeSsi},
    {u"incomeTaxField", u"Gelir vergisi", u"0", &PayrollLine::incomeTax},
    {u"stampTaxField", u"Damga vergisi", u"0", &PayrollLine::stampTax},
    {u"otherDeductionsField", u"Diğer kesintiler", u"0", &PayrollLine::otherDeductions},
    {u"netPayField", u"Net ödeme", u"", &PayrollLine::netPay},
    {u"employerSsiField", u"İşveren SGK", u"0", &PayrollLine::employerSsi},
    {u"employerCostField", u"Toplam işveren maliyeti", u"", &PayrollLine::employerCost},
}};

} // namespace

// `employees` is only read here to fill the dropdown, so the form keeps no reference to the
// caller's list.
PayrollLineForm::PayrollLineForm(SupportToolsRepository repository, PayrollPeriodItem period,
                                 const QList<EmployeeOptionModel>& employees, QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_period(std::move(period))
{
    setObjectName(u"payrollLineForm"_s);
    m_submission =
        new FormSubmission(this, {.submitText = u"Kaydı sakla"_s}, [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_employee = new AppDropdownFormField(u"Personel"_s, this);
    m_employee->setObjectName(u"payrollEmployeeField"_s);
    for (const EmployeeOptionModel& employee : employees)
        m_employee->addOption(employee.fullName, employee.id);
    // -1 leaves nothing selected when there are no employees; request() then has no employee to
    // save for.
    m_employee->setCurrentIndex(employees.isEmpty() ? -1 : 0);
    column->addWidget(m_employee);
    for (std::size_t i = 0; i < kPayrollFigureFields.size(); ++i) {
        const PayrollFigureField& figure = kPayrollFigureFields.at(i);
        // The index links the field to its table entry, so m_figures has to be filled in table
        // order.
        m_figures.at(i) =
            makeFormField({.name = figure.name.toString(),
                           .config = {.kind = AppInputKind::Currency,
                                      .label = figure.label.toString(),
                                      .validator = &record_centre_rules::validatePayrollAmount},
                           .text = figure.start.toString()},
                          this);
        column->addWidget(m_figures.at(i));
    }
    column->addWidget(m_submission->errorLine());
}

std::optional<QFuture<QVariant>> PayrollLineForm::request()
{
    const std::optional<QString> employee = m_employee->value<QString>();
    bool valid = true;
    // validate() comes first so that it runs for each figure; behind `valid`, the && would skip
    // the fields after the first error.
    for (AppTextField* figure : m_figures)
        valid = !figure->validate() && valid; // every field shows its own message
    // The employee is checked after the loop, so wrong figures show their messages even when no
    // employee is chosen.
    if (!valid || !employee)
        return std::nullopt;
    PayrollLine line;
    line.employeeId = *employee;
    for (std::size_t i = 0; i < kPayrollFigureFields.size(); ++i) {
        // Example: at i = 1 the entry is overtimeField, so "1.250,50" typed there ends up in
        // line.overtime as 1250.50. Text that yields no amount is stored as Money().
        line.*(kPayrollFigureFields.at(i).member) =
            record_centre_rules::readPayrollAmount(m_figures.at(i)->text()).value_or(Money());
    }
    // Only the period's id goes along; the rest of m_period is not sent.
    return closingWith(m_repository.savePayrollLine(m_period.id, line), [] { return true; });
}

QFuture<bool> showPayrollLineDialog(QWidget* context, SupportToolsRepository repository,
                                    PayrollPeriodItem period,
                                    const QList<EmployeeOptionModel>& employees)
{
    auto* form = new PayrollLineForm(std::move(repository), std::move(period), employees);
    // The modal's result is empty when it ends without a save, and value_or() turns that into
    // false.
    return AppModal::show<bool>(context, {.icon = u"badge"_s,
                                          .title = u"Personel bordro kaydı"_s,
                                          .subtitle = {},
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 620,
                                          .closeButton = false})
        .then([](std::optional<bool> saved) { return saved.value_or(false); });
}

} // namespace velmora

#include "moc_payroll_line_form.cpp"
