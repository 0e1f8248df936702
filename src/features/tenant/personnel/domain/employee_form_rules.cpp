/*
 * Carries an employee between a stored record, the form's texts and the draft a save sends, and
 * checks the typed hours and leave days on the way. The two directions meet in EmployeeFormValues:
 * storedValues fills its texts by string key and employeeDraft looks them up by the same keys, so
 * a key has to be spelled alike on both sides. The checks and employeeDraft share the parsing
 * helpers, but employeeDraft does not run the checks, so ranges hold only if the caller validates
 * first. No state is kept between calls.
 */
#include "features/tenant/personnel/domain/employee_form_rules.h"

#include "core/money/money.h"
#include "shared/forms/input_rules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora::employee_form_rules {

namespace {

// Settles the blank case before the conversion, so an optional phone left empty becomes none;
// other text reaches phoneToE164 as typed, surrounding blanks included.
std::optional<QString> employeeFormPhone(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return InputRules::phoneToE164(text);
}

// Tests for an empty text without trimming, so it expects input that is already normalised: a text
// of blanks alone would count as a value.
std::optional<QString> employeeFormNonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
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
    // A fraction such as "14,5" or a number too large for an int clears ok and gives none; a sign
    // is accepted, so negative values are left to the range check.
    const int days = text.trimmed().toInt(&ok);
    return ok ? std::optional(days) : std::nullopt;
}

} // namespace

// storedValues fills a text for each of these keys and employeeDraft reads each one back. A key
// added here alone would start without a stored text and be missing from the draft.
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

// Kept apart from textKeys because these texts go through currencyEditingText and currencyAmount
// instead of being copied as they are.
QStringList moneyKeys()
{
    return {u"monthly_salary"_s, u"monthly_net_salary"_s, u"monthly_ssi_cost"_s};
}

// Returns the message to show, or none when the text is acceptable. A blank text passes because
// employeeDraft replaces it with the default hours.
std::optional<QString> validateWeeklyHours(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> hours = employeeFormHours(text);
    // The lower bound is excluded and the upper one included: "0" and "168,5" are refused, "0,5"
    // and "168" pass. The empty optional has to be tested first, as the comparisons dereference
    // it.
    if (!hours || *hours <= 0 || *hours > kMaxWeeklyHours)
        return u"0 ile 168 arasında bir saat girin"_s;
    return std::nullopt;
}

std::optional<QString> validateAnnualLeave(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> days = employeeFormDays(text);
    // Unlike the weekly hours, zero is allowed: "0" and "365" pass, "-1", "366" and "14,5" do not.
    if (!days || *days < 0 || *days > kMaxAnnualLeaveDays)
        return u"0 ile 365 arasında bir gün sayısı girin"_s;
    return std::nullopt;
}

// Empty and unreadable texts both come back as none, so a caller that has to tell them apart must
// look at the text itself.
std::optional<Money> currencyAmount(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return InputRules::tryParseCurrency(text);
}

QString currencyEditingText(Money stored)
{
    return InputRules::formatCurrencyForEditing(stored);
}

EmployeeDraft employeeDraft(const EmployeeFormValues& values)
{
    // QHash::value gives an empty string for an absent key, so a missing text behaves like a blank
    // field and raises no error.
    const auto text = [&values](const QString& key) { return values.texts.value(key); };
    EmployeeDraft draft;
    draft.officeId = values.officeId;
    draft.categoryId = values.categoryId;
    draft.managerId = values.managerId;
    // From here to the department the texts are copied as typed; an empty one goes as an empty
    // string, not as none.
    draft.employeeCode = text(u"employee_code"_s);
    draft.firstName = text(u"first_name"_s);
    draft.lastName = text(u"last_name"_s);
    draft.jobTitle = text(u"job_title"_s);
    draft.middleName = text(u"middle_name"_s);
    draft.tcIdentityNumber = text(u"tc_identity_number"_s);
    draft.birthPlace = text(u"birth_place"_s);
    draft.nationality = text(u"nationality"_s);
    draft.addressLine = text(u"address_line"_s);
    draft.city = text(u"city"_s);
    draft.district = text(u"district"_s);
    draft.emergencyContactName = text(u"emergency_contact_name"_s);
    draft.emergencyContactRelation = text(u"emergency_contact_relation"_s);
    draft.sgkRegistrationNumber = text(u"sgk_registration_number"_s);
    draft.bankName = text(u"bank_name"_s);
    draft.department = text(u"department"_s);
    draft.birthDate = values.birthDate;
    draft.hireDate = values.hireDate;
    draft.gender = values.gender;
    draft.maritalStatus = values.maritalStatus;
    draft.employmentType = values.employmentType;
    // Normalising comes before the emptiness test, so an address of blanks alone ends up as none.
    draft.email = employeeFormNonEmpty(InputRules::normalizeEmail(text(u"email"_s)));
    draft.phoneE164 = employeeFormPhone(text(u"phone_e164"_s));
    draft.emergencyContactPhone = employeeFormPhone(text(u"emergency_contact_phone"_s));
    draft.iban = employeeFormNonEmpty(InputRules::normalizeTurkishIban(text(u"iban"_s)));
    // The default replaces unreadable text, not a number out of range: "400" would go out as 400,
    // which is why validateAnnualLeave has to pass first.
    draft.annualLeaveDays =
        employeeFormDays(text(u"annual_leave_days"_s)).value_or(kDefaultAnnualLeaveDays);
    // Likewise "0" stays 0 here and does not become the default; validateWeeklyHours is what
    // refuses it.
    draft.weeklyHours = employeeFormHours(text(u"weekly_hours"_s)).value_or(kDefaultWeeklyHours);
    draft.monthlySalary = currencyAmount(text(u"monthly_salary"_s));
    draft.monthlyNetSalary = currencyAmount(text(u"monthly_net_salary"_s));
    draft.monthlySsiCost = currencyAmount(text(u"monthly_ssi_cost"_s));
    return draft;
}

QList<ManagerChoice> managerChoices(const QList<EmployeeModel>& employees,
                                    const std::optional<QString>& editedId,
                                    const std::optional<QString>& currentManager)
{
    QList<ManagerChoice> choices;
    for (const EmployeeModel& employee : employees) {
        // Comes before the status test, so the edited employee is left out even when recorded as
        // their own manager. For a new employee editedId is none and nobody is skipped.
        if (editedId && employee.id == *editedId)
            continue;
        // An inactive current manager stays in the list; otherwise the stored managerId would have
        // no matching choice when the form opens.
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

EmployeeFormValues storedValues(const EditableEmployee& employee)
{
    EmployeeFormValues values;
    // The pointers refer into `employee`, which outlives this array. The size must equal the
    // number of entries: one entry fewer still compiles, but leaves a null pointer that the loop
    // below would dereference.
    const std::array<std::pair<QString, const QString*>, 22> texts{{
        {u"employee_code"_s, &employee.employeeCode},
        {u"job_title"_s, &employee.jobTitle},
        {u"first_name"_s, &employee.firstName},
        {u"middle_name"_s, &employee.middleName},
        {u"last_name"_s, &employee.lastName},
        {u"tc_identity_number"_s, &employee.tcIdentityNumber},
        {u"birth_place"_s, &employee.birthPlace},
        {u"nationality"_s, &employee.nationality},
        {u"email"_s, &employee.email},
        {u"phone_e164"_s, &employee.phoneE164},
        {u"address_line"_s, &employee.addressLine},
        {u"city"_s, &employee.city},
        {u"district"_s, &employee.district},
        {u"emergency_contact_name"_s, &employee.emergencyContactName},
        {u"emergency_contact_relation"_s, &employee.emergencyContactRelation},
        {u"emergency_contact_phone"_s, &employee.emergencyContactPhone},
        {u"department"_s, &employee.department},
        {u"weekly_hours"_s, &employee.weeklyHours},
        {u"sgk_registration_number"_s, &employee.sgkRegistrationNumber},
        {u"annual_leave_days"_s, &employee.annualLeaveDays},
        {u"bank_name"_s, &employee.bankName},
        {u"iban"_s, &employee.iban},
    }};
    for (const auto& [key, text] : texts) {
        const bool phone = key == u"phone_e164" || key == u"emergency_contact_phone";
        values.texts.insert(key, phone ? InputRules::formatPhoneForEditing(*text) : *text);
    }
    values.texts.insert(u"monthly_salary"_s, currencyEditingText(employee.monthlySalary));
    values.texts.insert(u"monthly_net_salary"_s, currencyEditingText(employee.monthlyNetSalary));
    values.texts.insert(u"monthly_ssi_cost"_s, currencyEditingText(employee.monthlySsiCost));
    values.categoryId = employee.categoryId;
    values.officeId = employee.officeId;
    values.managerId = employee.managerId;
    // The form's hire day is a plain QDate, so a missing one becomes a null date; birthDate is
    // optional on both sides and is copied as it is.
    values.hireDate = employee.hireDate.value_or(QDate());
    values.birthDate = employee.birthDate;
    // The fallback is the member's own initial value, so the defaults are defined once, in
    // EmployeeFormValues: a record without a gender keeps "UNSPECIFIED".
    values.gender = employee.gender.value_or(values.gender);
    values.maritalStatus = employee.maritalStatus.value_or(values.maritalStatus);
    values.employmentType = employee.employmentType.value_or(values.employmentType);
    return values;
}

} // namespace velmora::employee_form_rules
