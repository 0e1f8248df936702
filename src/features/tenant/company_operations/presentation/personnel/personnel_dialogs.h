#pragma once

#include "features/tenant/company_operations/data/employee_model.h"

#include <optional>
#include <QFuture>
#include <QString>

class QWidget;

namespace velmora {

// The archive question for an employee; true on "Arşivle", false when left.
QFuture<bool> confirmEmployeeArchive(QWidget* context, const EmployeeModel& employee);

// The name of a new personnel category (trimmed, at least two characters), or none when left.
QFuture<std::optional<QString>> showEmployeeCategoryDialog(QWidget* context);
inline constexpr int kEmployeeCategoryMaxLength = 120;
std::optional<QString> validateEmployeeCategoryName(const QString& name);

// A field's explanation with one button, "Anladım".
void showEmployeeFieldHelp(QWidget* context, const QString& title, const QString& text);

} // namespace velmora
