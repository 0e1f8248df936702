#pragma once

#include "core/money/money.h"
#include "features/tenant/company_operations/data/editable_employee.h"
#include "features/tenant/company_operations/data/employee_category_model.h"
#include "features/tenant/company_operations/data/employee_inputs.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "shared/format/wire_labels.h"

#include <array>
#include <optional>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora::employee_form_rules {

inline constexpr std::array<WireLabel, 4> kGenders{{{u"UNSPECIFIED", u"Belirtilmedi"},
                                                    {u"FEMALE", u"Kadın"},
                                                    {u"MALE", u"Erkek"},
                                                    {u"OTHER", u"Diğer"}}};
inline constexpr std::array<WireLabel, 4> kMaritalStatuses{{{u"SINGLE", u"Bekâr"},
                                                            {u"MARRIED", u"Evli"},
                                                            {u"DIVORCED", u"Boşanmış"},
                                                            {u"WIDOWED", u"Dul"}}};
inline constexpr std::array<WireLabel, 5> kEmploymentTypes{{{u"FULL_TIME", u"Tam zamanlı"},
                                                            {u"PART_TIME", u"Yarı zamanlı"},
                                                            {u"FIXED_TERM", u"Belirli süreli"},
                                                            {u"SEASONAL", u"Mevsimlik"},
                                                            {u"INTERN", u"Stajyer"}}};

inline constexpr int kDefaultAnnualLeaveDays = 14;
inline constexpr double kDefaultWeeklyHours = 45;
inline constexpr int kMaxWeeklyHours = 168;
inline constexpr int kMaxAnnualLeaveDays = 365;

// The earliest day the form's date pickers offer; the latest is today.
inline QDate firstPickableDay()
{
    return {1940, 1, 1};
}

// The plain text fields, by their key: every text input but the three amounts.
QStringList textKeys();
// The three amounts, by their key.
QStringList moneyKeys();

std::optional<QString> validateWeeklyHours(const QString& text);
std::optional<QString> validateAnnualLeave(const QString& text);

// An amount typed in Turkish or plain notation, or none when the text is empty or no amount.
std::optional<Money> currencyAmount(const QString& text);
// A stored amount as the form shows it for editing (12500 → "12.500,00").
QString currencyEditingText(Money stored);

// What the form holds when it saves.
struct EmployeeFormValues {
    QHash<QString, QString> texts; // by key, the amounts included
    std::optional<QString> categoryId;
    std::optional<QString> officeId;
    std::optional<QString> managerId;
    QDate hireDate;
    std::optional<QDate> birthDate;
    QString gender = QStringLiteral("UNSPECIFIED");
    QString maritalStatus = QStringLiteral("SINGLE");
    QString employmentType = QStringLiteral("FULL_TIME");
};

// What the fields of a change start with: the record's texts (a phone as its field's national
// digits, "+905321234567" → "532 123 4567", since the field shows the "+90 " itself), the amounts
// as their editing text, a missing choice as its default and an unreadable hire day as none.
EmployeeFormValues storedValues(const EditableEmployee& employee);

// What a save sends: every key of the form set, none standing for "not set". Hours typed with a
// comma read as a point; unreadable or empty hours read 45 and leave days 14; the e-mail goes
// trimmed and in lower case, the phones in their international form and the IBAN without spaces
// in capitals, each none when blank.
EmployeeDraft employeeDraft(const EmployeeFormValues& values);

// One choice of the manager drop-down.
struct ManagerChoice {
    QString id;
    QString label; // the name, then " · " and the job title when there is one
};

// Active employees other than the edited one, in the given order, and the current manager
// whatever its status.
QList<ManagerChoice> managerChoices(const QList<EmployeeModel>& employees,
                                    const std::optional<QString>& editedId,
                                    const std::optional<QString>& currentManager);

} // namespace velmora::employee_form_rules
