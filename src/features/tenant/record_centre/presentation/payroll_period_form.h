#pragma once

#include "features/tenant/record_centre/data/support_tools_repository.h"

#include <QDate>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class FormSubmission;

// The form that opens a payroll period: the month (the current one to start with) and the year
// (the current one). A year that is not a whole number leaves the last one typed that was.
class PayrollPeriodForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayrollPeriodForm)

public:
    PayrollPeriodForm(SupportToolsRepository repository, QDate today, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    // The year the period would be opened for now.
    int year() const;

private:
    std::optional<QFuture<QVariant>> request();

    SupportToolsRepository m_repository;
    AppDropdownFormField* m_month;
    AppTextField* m_year;
    int m_lastYear;
    FormSubmission* m_submission;
};

// Opens the dialog; true once the period was opened.
QFuture<bool> showPayrollPeriodDialog(QWidget* context, SupportToolsRepository repository,
                                      QDate today);

} // namespace velmora
