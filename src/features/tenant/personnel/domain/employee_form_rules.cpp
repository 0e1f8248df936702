#include "features/tenant/personnel/domain/employee_form_rules.h"

#include "core/json/json_reader.h"
#include "core/money/money.h"
#include "shared/forms/input_rules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora::employee_form_rules {

namespace {

QJsonValue employeeFormPhone(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QJsonValue::Null;
    const std::optional<QString> e164 = InputRules::phoneToE164(text);
    return e164 ? QJsonValue(*e164) : QJsonValue(QJsonValue::Null);
}

QJsonValue employeeFormChoice(const std::optional<QString>& id)
{
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

QJsonValue employeeFormDay(const std::optional<QDate>& day)
{
    return day && day->isValid() ? QJsonValue(json::dayText(*day)) : QJsonValue(QJsonValue::Null);
}

std::optional<double> employeeFormHours(const QString& text)
{
    bool ok = false;
    const double hours = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(hours) ? std::optional(hours) : std::nullopt;
}

std::optional<int> employeeFormDays(const QString& text)
{
    bool ok = false;
    const int days = text.trimmed().toInt(&ok);
    return ok ? std::optional(days) : std::nullopt;
}

// An id of the record: a non-empty text, else none.
std::optional<QString> employeeFormStoredId(const QJsonObject& record, QStringView key)
{
    const QJsonValue value = record.value(key);
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
}

QString employeeFormStoredChoice(const QJsonObject& record, QStringView key,
                                 const QString& fallback)
{
    const QString stored = record.value(key).toString();
    return stored.isEmpty() ? fallback : stored;
}

} // namespace

QStringList textKeys()
{
    return {u"employee_code"_s,
            u"job_title"_s,
            u"first_name"_s,
            u"middle_name"_s,
            u"last_name"_s,
            u"tc_identity_number"_s,
            u"birth_place"_s,
            u"nationality"_s,
            u"email"_s,
            u"phone_e164"_s,
            u"address_line"_s,
            u"city"_s,
            u"district"_s,
            u"emergency_contact_name"_s,
            u"emergency_contact_relation"_s,
            u"emergency_contact_phone"_s,
            u"department"_s,
            u"weekly_hours"_s,
            u"sgk_registration_number"_s,
            u"annual_leave_days"_s,
            u"bank_name"_s,
            u"iban"_s};
}

QStringList moneyKeys()
{
    return {u"monthly_salary"_s, u"monthly_net_salary"_s, u"monthly_ssi_cost"_s};
}

QStringList serviceOwnedKeys()
{
    return {u"id"_s,
            u"status"_s,
            u"termination_date"_s,
            u"user_id"_s,
            u"temporary_password"_s,
            u"must_change_password"_s,
            u"created_at"_s};
}

QJsonObject editableRecord(QJsonObject record)
{
    for (const QString& key : serviceOwnedKeys())
        record.remove(key);
    return record;
}

std::optional<QString> validateWeeklyHours(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> hours = employeeFormHours(text);
    if (!hours || *hours <= 0 || *hours > kMaxWeeklyHours)
        return u"0 ile 168 arasında bir saat girin"_s;
    return std::nullopt;
}

std::optional<QString> validateAnnualLeave(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> days = employeeFormDays(text);
    if (!days || *days < 0 || *days > kMaxAnnualLeaveDays)
        return u"0 ile 365 arasında bir gün sayısı girin"_s;
    return std::nullopt;
}

QString storedFieldText(const QString& key, const QJsonValue& value)
{
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isDouble())
        text = QString::number(value.toDouble());
    if (key == u"phone_e164" || key == u"emergency_contact_phone")
        return InputRules::formatPhoneForEditing(text);
    return text;
}

QJsonValue currencyValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QJsonValue::Null;
    const std::optional<Money> amount = InputRules::tryParseCurrency(text);
    return amount ? QJsonValue(amount->toWireText()) : QJsonValue(QJsonValue::Null);
}

QString currencyEditingText(const QJsonValue& stored)
{
    // A stored amount is a wire value ("1234.567", 9250.5, "1e3"), never typed text: read with
    // the typing rules, its point would group thousands.
    return InputRules::formatCurrencyForEditing(Money::fromWire(stored).value_or(Money()));
}

QJsonObject employeeBody(const EmployeeFormValues& values, QJsonObject body)
{
    const auto text = [&values](const QString& key) { return values.texts.value(key); };
    body.insert(u"office_id"_s, employeeFormChoice(values.officeId));
    body.insert(u"category_id"_s, employeeFormChoice(values.categoryId));
    for (const QString& key : {u"employee_code"_s, u"first_name"_s, u"last_name"_s, u"job_title"_s})
        body.insert(key, text(key).trimmed());
    for (const QString& key : {u"middle_name"_s, u"tc_identity_number"_s, u"birth_place"_s,
                               u"nationality"_s, u"address_line"_s, u"city"_s, u"district"_s,
                               u"emergency_contact_name"_s, u"emergency_contact_relation"_s,
                               u"sgk_registration_number"_s, u"bank_name"_s, u"department"_s})
        body.insert(key, json::trimmedOrNull(text(key)));
    body.insert(u"birth_date"_s, employeeFormDay(values.birthDate));
    body.insert(u"gender"_s, values.gender);
    body.insert(u"marital_status"_s, values.maritalStatus);
    const QString email = InputRules::normalizeEmail(text(u"email"_s));
    body.insert(u"email"_s, email.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(email));
    body.insert(u"phone_e164"_s, employeeFormPhone(text(u"phone_e164"_s)));
    body.insert(u"emergency_contact_phone"_s,
                employeeFormPhone(text(u"emergency_contact_phone"_s)));
    body.insert(u"employment_type"_s, values.employmentType);
    body.insert(u"manager_employee_id"_s, employeeFormChoice(values.managerId));
    const QString iban = InputRules::normalizeTurkishIban(text(u"iban"_s));
    body.insert(u"iban"_s, iban.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(iban));
    body.insert(u"annual_leave_days"_s,
                employeeFormDays(text(u"annual_leave_days"_s)).value_or(kDefaultAnnualLeaveDays));
    body.insert(u"weekly_hours"_s,
                employeeFormHours(text(u"weekly_hours"_s)).value_or(kDefaultWeeklyHours));
    body.insert(u"hire_date"_s, employeeFormDay(values.hireDate));
    for (const QString& key : moneyKeys())
        body.insert(key, currencyValue(text(key)));
    return body;
}

QList<ManagerChoice> managerChoices(const QList<EmployeeModel>& employees,
                                    const std::optional<QString>& editedId,
                                    const std::optional<QString>& currentManager)
{
    QList<ManagerChoice> choices;
    for (const EmployeeModel& employee : employees) {
        if (editedId && employee.id == *editedId)
            continue;
        if (employee.status != u"ACTIVE" && (!currentManager || employee.id != *currentManager))
            continue;
        const QString title = employee.jobTitle.trimmed();
        choices.append({employee.id, title.isEmpty() ? employee.fullName
                                                     : employee.fullName + u" · "_s + title});
    }
    return choices;
}

} // namespace velmora::employee_form_rules

namespace velmora::employee_form_rules {

StoredEmployee storedEmployee(const QJsonObject& record)
{
    StoredEmployee stored{
        employeeFormStoredId(record, u"id").value_or(QString()), {}, editableRecord(record)};
    EmployeeFormValues& values = stored.values;
    for (const QString& key : textKeys())
        values.texts.insert(key, storedFieldText(key, record.value(key)));
    for (const QString& key : moneyKeys())
        values.texts.insert(key, currencyEditingText(record.value(key)));
    values.categoryId = employeeFormStoredId(record, u"category_id");
    values.officeId = employeeFormStoredId(record, u"office_id");
    values.managerId = employeeFormStoredId(record, u"manager_employee_id");
    values.hireDate = json::lenientDay(record, u"hire_date").value_or(QDate());
    values.birthDate = json::lenientDay(record, u"birth_date");
    values.gender = employeeFormStoredChoice(record, u"gender", values.gender);
    values.maritalStatus =
        employeeFormStoredChoice(record, u"marital_status", values.maritalStatus);
    values.employmentType =
        employeeFormStoredChoice(record, u"employment_type", values.employmentType);
    return stored;
}

std::optional<QJsonObject> recordOf(const QList<QJsonObject>& records, const QString& id)
{
    for (const QJsonObject& record : records) {
        if (employeeFormStoredId(record, u"id") == id)
            return record;
    }
    return std::nullopt;
}

} // namespace velmora::employee_form_rules
