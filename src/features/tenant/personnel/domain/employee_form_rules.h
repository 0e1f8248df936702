#pragma once

#include "features/tenant/company_operations/data/employee_category_model.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "shared/format/wire_labels.h"

#include <array>
#include <optional>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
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
// A stored value as its text field shows it: numbers without a needless fraction, null as empty,
// and a phone number as its field's national digits ("+905321234567" → "532 123 4567"), since the
// field shows the "+90 " itself.
QString storedFieldText(const QString& key, const QJsonValue& value);
// The three amounts, by their key.
QStringList moneyKeys();

// What the service sets itself: an edit never sends these back.
QStringList serviceOwnedKeys();
// The record an edit starts from: the fresh record without the service's keys.
QJsonObject editableRecord(QJsonObject record);

std::optional<QString> validateWeeklyHours(const QString& text);
std::optional<QString> validateAnnualLeave(const QString& text);

// An amount typed in Turkish or plain notation as the service takes it ("12500.00"), or null
// when the text is empty or no amount.
QJsonValue currencyValue(const QString& text);
// A stored amount as the form shows it for editing ("12500.00" → "12.500,00"); a stored value
// that is no amount reads 0.
QString currencyEditingText(const QJsonValue& stored);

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

// The record an edit starts from, read once: its identity, what the fields show (the amounts as
// their editing text, a missing choice as its default, an unreadable day as none) and the
// editable object the save sends back.
struct StoredEmployee {
    QString id;
    EmployeeFormValues values;
    QJsonObject editable;
};
StoredEmployee storedEmployee(const QJsonObject& record);
// The object of the employee `id` among a list's objects as they came, or none.
std::optional<QJsonObject> recordOf(const QList<QJsonObject>& records, const QString& id);

// The request body: `base` (the edited record, or empty for a new one) with every key of the
// form set on every save, null standing for "not set".
QJsonObject employeeBody(const EmployeeFormValues& values, QJsonObject base = {});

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
