/*
 * Opens a payroll period for a month and a year. The year field is free text, so the form also
 * tracks the last text that parsed as a number; year() prefers the current text and falls back to
 * that value. request() thus has a year to send whatever the field holds, and it checks nothing
 * before calling the repository. A successful call closes the modal with true.
 */
#include "features/tenant/record_centre/presentation/payroll_period_form.h"

#include "features/tenant/dues/domain/charge_run_rules.h"
#include "shared/format/date_formats.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Surrounding spaces are accepted, so " 2026 " gives 2026. Empty text, letters or a number too
// large for int give nothing, which callers take as "keep the earlier year".
std::optional<int> payrollYearOf(const QString& text)
{
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    return ok ? std::optional(year) : std::nullopt;
}

} // namespace

PayrollPeriodForm::PayrollPeriodForm(SupportToolsRepository repository, QDate today,
                                     QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_lastYear(today.year())
{
    setObjectName(u"payrollPeriodForm"_s);
    m_submission = new FormSubmission(this, {.submitText = u"Dönemi aç"_s, .submitIcon = u"add"_s},
                                      [this] { return request(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_month = new AppDropdownFormField(u"Ay"_s, this);
    m_month->setObjectName(u"payrollMonthField"_s);
    // The option's value is the month number as an int, 1 to 12; setValue() and value<int>() below
    // depend on that type.
    for (int month = 1; month <= 12; ++month)
        m_month->addOption(monthName(month), month);
    // Selected by value, not by position: March is value 3 but the third option, at index 2.
    m_month->setValue(std::optional(today.month()));
    m_year =
        makeFormField({.name = u"payrollYearField"_s,
                       .config = {.label = u"Yıl"_s, .maxLength = 4, .keyboard = Qt::ImhDigitsOnly},
                       .text = QString::number(today.year())},
                      this);
    // Text that does not parse leaves m_lastYear alone. With 2026 in the field, selecting it all
    // and typing "x" still opens the period for 2026.
    connect(m_year, &AppTextField::changed, this, [this](const QString& text) {
        if (const auto year = payrollYearOf(text))
            m_lastYear = *year;
    });
    column->addWidget(m_month);
    column->addWidget(m_year);
    column->addWidget(m_submission->errorLine());
}

int PayrollPeriodForm::year() const
{
    return payrollYearOf(m_year->text()).value_or(m_lastYear);
}

std::optional<QFuture<QVariant>> PayrollPeriodForm::request()
{
    // The constructor preselects a month, so January is only the fallback for a dropdown without a
    // value.
    const int month = m_month->value<int>().value_or(1);
    return closingWith(m_repository.createPayroll(year(), month), [] { return true; });
}

QFuture<bool> showPayrollPeriodDialog(QWidget* context, SupportToolsRepository repository,
                                      QDate today)
{
    // The form is made without a parent and handed to the modal as its body, along with its submit
    // actions.
    auto* form = new PayrollPeriodForm(std::move(repository), today);
    return AppModal::show<bool>(context, {.icon = u"calendar_month"_s,
                                          .title = u"Bordro dönemi aç"_s,
                                          .subtitle = {},
                                          .body = form,
                                          .actions = form->submission()->actions(),
                                          .maxWidth = 460,
                                          .closeButton = false})
        .then([](std::optional<bool> opened) { return opened.value_or(false); });
}

} // namespace velmora

#include "moc_payroll_period_form.cpp"
