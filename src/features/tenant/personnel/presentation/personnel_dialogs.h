#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "shared/kit/question.h"

#include <optional>
#include <QFuture>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace velmora {

class FormSubmission;

// The width of every personnel dialog.
inline constexpr int kPersonnelDialogWidth = 760;

// The column a personnel form's fields stand in, 14 apart.
QVBoxLayout* personnelFormColumn(QWidget* form);

// A personnel form in its dialog, saved through `submission`: true once it has saved, false when
// left.
QFuture<bool> showPersonnelFormDialog(QWidget* context, const QString& icon, const QString& title,
                                      const QString& subtitle, QWidget* form,
                                      FormSubmission* submission);

// The archive question for an employee, confirmed by "Arşivle".
Question employeeArchiveQuestion(const EmployeeModel& employee);

// The name of a new personnel category (trimmed, at least two characters), or none when left.
QFuture<std::optional<QString>> showEmployeeCategoryDialog(QWidget* context);
inline constexpr int kEmployeeCategoryMaxLength = 120;
std::optional<QString> validateEmployeeCategoryName(const QString& name);

// A field's explanation with one button, "Anladım".
void showEmployeeFieldHelp(QWidget* context, const QString& title, const QString& text);

} // namespace velmora
