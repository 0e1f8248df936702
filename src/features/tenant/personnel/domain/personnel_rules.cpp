#include "features/tenant/personnel/domain/personnel_rules.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora::personnel_rules {

QString searchKey(const QString& text)
{
    QString key = text;
    key.replace(u'I', u'ı').replace(u'İ', u'i');
    return key.toLower();
}

QList<EmployeeModel> filteredEmployees(const QList<EmployeeModel>& employees,
                                       const QString& categoryFilter, const QString& search)
{
    const QString wanted = searchKey(search.trimmed());
    QList<EmployeeModel> passing;
    for (const EmployeeModel& employee : employees) {
        const bool inCategory = categoryFilter == kAllCategories
                                || (categoryFilter == kUncategorised && !employee.categoryId)
                                || (employee.categoryId && *employee.categoryId == categoryFilter);
        if (!inCategory)
            continue;
        QStringList parts{employee.fullName, employee.employeeCode, employee.jobTitle};
        if (employee.phoneE164)
            parts.append(*employee.phoneE164);
        if (employee.email)
            parts.append(*employee.email);
        if (wanted.isEmpty() || searchKey(parts.join(u' ')).contains(wanted))
            passing.append(employee);
    }
    return passing;
}

} // namespace velmora::personnel_rules
