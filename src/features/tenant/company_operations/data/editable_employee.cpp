/*
 * Turns an employee's JSON record into the values a form can edit. Three small readers pick a
 * fallback for each kind of value instead of failing, so a badly typed key costs just that field.
 * The record itself is then copied whole beside the typed fields, which lets a later change send
 * back keys that were not read here.
 */
#include "features/tenant/company_operations/data/editable_employee.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// A number becomes text, so 42.5 reads "42.5" and 45 reads "45", while a number already sent as
// text keeps its spelling ("45.0" stays "45.0"). A boolean, a null or a missing key gives an empty
// text.
QString editableText(const QJsonObject& json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

// Stricter than editableText: a number is not converted, and an empty text counts as no choice.
// Nothing is trimmed, so a text of spaces is still a choice.
std::optional<QString> editableChoice(const QJsonObject& json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
}

// With 0 as the fallback, a missing amount and a real zero look alike in the typed field; the
// difference survives only in `sentBack`.
Money editableMoney(const QJsonObject& json, QStringView key)
{
    return Money::fromWire(json.value(key)).value_or(Money());
}

} // namespace

EditableEmployee EditableEmployee::fromJson(const QJsonObject& json)
{
    EditableEmployee employee;
    employee.id = editableChoice(json, u"id").value_or(QString());
    employee.employeeCode = editableText(json, u"employee_code");
    employee.jobTitle = editableText(json, u"job_title");
    employee.firstName = editableText(json, u"first_name");
    employee.middleName = editableText(json, u"middle_name");
    employee.lastName = editableText(json, u"last_name");
    employee.tcIdentityNumber = editableText(json, u"tc_identity_number");
    employee.birthPlace = editableText(json, u"birth_place");
    employee.nationality = editableText(json, u"nationality");
    employee.email = editableText(json, u"email");
    employee.phoneE164 = editableText(json, u"phone_e164");
    employee.addressLine = editableText(json, u"address_line");
    employee.city = editableText(json, u"city");
    employee.district = editableText(json, u"district");
    employee.emergencyContactName = editableText(json, u"emergency_contact_name");
    employee.emergencyContactRelation = editableText(json, u"emergency_contact_relation");
    employee.emergencyContactPhone = editableText(json, u"emergency_contact_phone");
    employee.department = editableText(json, u"department");
    employee.weeklyHours = editableText(json, u"weekly_hours");
    employee.sgkRegistrationNumber = editableText(json, u"sgk_registration_number");
    employee.annualLeaveDays = editableText(json, u"annual_leave_days");
    employee.bankName = editableText(json, u"bank_name");
    employee.iban = editableText(json, u"iban");
    employee.monthlySalary = editableMoney(json, u"monthly_salary");
    employee.monthlyNetSalary = editableMoney(json, u"monthly_net_salary");
    employee.monthlySsiCost = editableMoney(json, u"monthly_ssi_cost");
    employee.categoryId = editableChoice(json, u"category_id");
    employee.officeId = editableChoice(json, u"office_id");
    employee.managerId = editableChoice(json, u"manager_employee_id");
    employee.hireDate = json::lenientDay(json, u"hire_date");
    employee.birthDate = json::lenientDay(json, u"birth_date");
    employee.gender = editableChoice(json, u"gender");
    employee.maritalStatus = editableChoice(json, u"marital_status");
    employee.employmentType = editableChoice(json, u"employment_type");
    // Every key of the record goes back as it came ("id", "status", "termination_date",
    // "user_id" and the like included), so a service that replaces the record on a change keeps
    // what the form does not show. Only a temporary password is left out: a secret the form must
    // not echo.
    employee.sentBack = json;
    // The removal works on the copy, so the caller's object keeps the key; without one it does
    // nothing.
    employee.sentBack.remove(u"temporary_password"_s);
    return employee;
}

} // namespace velmora
