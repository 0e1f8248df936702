/*
 * Narrows an employee list by category and typed text, keeping its order. Employee texts and the
 * typed search both pass through searchKey, so they compare in the same folded form.
 * passingPositions takes prepared texts, which lets a caller build them once with searchTextsOf
 * and reuse them for each new search; filteredEmployees rebuilds them on every call.
 */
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

QString employeeSearchText(const EmployeeModel& employee)
{
    QStringList parts{employee.fullName, employee.employeeCode, employee.jobTitle};
    if (employee.phoneE164)
        parts.append(*employee.phoneE164);
    if (employee.email)
        parts.append(*employee.email);
    // Joined into one text, so a search may run across neighbouring fields, such as a surname
    // followed by the start of the code.
    return searchKey(parts.join(u' '));
}

QStringList searchTextsOf(const QList<EmployeeModel>& employees)
{
    QStringList texts;
    texts.reserve(employees.size());
    for (const EmployeeModel& employee : employees)
        texts.append(employeeSearchText(employee));
    return texts;
}

QList<qsizetype> passingPositions(const QList<EmployeeModel>& employees,
                                  const QStringList& searchTexts, const QString& categoryFilter,
                                  const QString& search)
{
    const QString wanted = searchKey(search.trimmed());
    QList<qsizetype> passing;
    for (qsizetype position = 0; position < employees.size(); ++position) {
        const EmployeeModel& employee = employees.at(position);
        const bool inCategory = categoryFilter == kAllCategories
                                || (categoryFilter == kUncategorised && !employee.categoryId)
                                || (employee.categoryId && *employee.categoryId == categoryFilter);
        if (!inCategory)
            continue;
        // `searchTexts` must match `employees` position by position; value() yields an empty text
        // past its end, so such an employee fails any non-blank search.
        if (wanted.isEmpty() || searchTexts.value(position).contains(wanted))
            passing.append(position);
    }
    return passing;
}

QList<EmployeeModel> filteredEmployees(const QList<EmployeeModel>& employees,
                                       const QString& categoryFilter, const QString& search)
{
    QList<EmployeeModel> passing;
    for (qsizetype position :
         passingPositions(employees, searchTextsOf(employees), categoryFilter, search))
        passing.append(employees.at(position));
    return passing;
}

} // namespace velmora::personnel_rules
