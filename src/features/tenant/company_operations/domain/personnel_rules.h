#pragma once

#include "features/tenant/company_operations/data/employee_model.h"

#include <QList>
#include <QString>

namespace velmora::personnel_rules {

// The category filter's two values besides a category's id.
inline constexpr QStringView kAllCategories = u"all";
inline constexpr QStringView kUncategorised = u"none";

inline constexpr int kCardMinWidth = 300;
inline constexpr int kCardGap = 18;
inline constexpr int kMaxColumns = 4;

// The text search compares: capital dotless I reads as ı and dotted İ as i before the lower case,
// so a search typed in small Turkish letters finds a name written in capitals.
QString searchKey(const QString& text);

// The employees that pass the category filter and the search, in the listed order.
QList<EmployeeModel> filteredEmployees(const QList<EmployeeModel>& employees,
                                       const QString& categoryFilter, const QString& search);

// Cards per row for a width: one per 300 pixels, one to four.
int columnsFor(int width);

} // namespace velmora::personnel_rules
