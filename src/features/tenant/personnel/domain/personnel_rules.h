#pragma once

#include "features/tenant/company_operations/data/employee_model.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora::personnel_rules {

// The category filter's two values besides a category's id.
inline constexpr QStringView kAllCategories = u"all";
inline constexpr QStringView kUncategorised = u"none";

// The card grid: one column per 300 pixels of its width, one to four, 18 apart.
inline constexpr int kCardMinWidth = 300;
inline constexpr int kCardGap = 18;
inline constexpr int kMaxColumns = 4;

// The text search compares: capital dotless I reads as ı and dotted İ as i before the lower case,
// so a search typed in small Turkish letters finds a name written in capitals.
QString searchKey(const QString& text);

// What the search looks through of an employee: name, code, title, phone and e-mail, as a
// search key.
QString employeeSearchText(const EmployeeModel& employee);
// employeeSearchText of each employee, in the listed order.
QStringList searchTextsOf(const QList<EmployeeModel>& employees);

// The positions in `employees` of those that pass the category filter and the search, in the
// listed order; `searchTexts` holds employeeSearchText of each, read once per list.
QList<qsizetype> passingPositions(const QList<EmployeeModel>& employees,
                                  const QStringList& searchTexts, const QString& categoryFilter,
                                  const QString& search);

// The employees that pass the category filter and the search, in the listed order.
QList<EmployeeModel> filteredEmployees(const QList<EmployeeModel>& employees,
                                       const QString& categoryFilter, const QString& search);

} // namespace velmora::personnel_rules
