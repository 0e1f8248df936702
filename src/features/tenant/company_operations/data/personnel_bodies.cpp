/*
 * Builds the JSON bodies for employees, their costs, leaves and terminations, and for shifts and
 * their assignments. Each builder takes one filled draft and returns a new object, sharing no
 * state with the others. The small helpers at the top turn optional values into JSON null, so a
 * key stays in the body even when its value is not set. The drafts are not validated here: values
 * are only trimmed, formatted or, for working days, put in order.
 */
#include "features/tenant/company_operations/data/personnel_bodies.h"

#include "core/json/json_reader.h"

#include <algorithm>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora::company_operations_bodies {

namespace {

QJsonValue personnelTextOrNull(const std::optional<QString>& text)
{
    // Both arms are wrapped in QJsonValue because the conditional operator needs one common type
    // for the text and the null.
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonValue personnelDayOrNull(const std::optional<QDate>& day)
{
    // An empty optional and an invalid date both become null. The second check matters because a
    // plain QDate passed here converts to an optional that holds a value even when the date is
    // invalid.
    return day && day->isValid() ? QJsonValue(json::dayText(*day)) : QJsonValue(QJsonValue::Null);
}

QJsonValue personnelMoneyOrNull(const std::optional<Money>& amount)
{
    return amount ? QJsonValue(amount->toWireText()) : QJsonValue(QJsonValue::Null);
}

} // namespace

// `body` is taken by value and insert replaces a key that is already there, so the form's values
// win while keys of the base record that the form does not know go back unchanged. The caller's
// object is not touched.
QJsonObject employeeBody(const EmployeeDraft& draft, QJsonObject body)
{
    body.insert(u"office_id"_s, personnelTextOrNull(draft.officeId));
    body.insert(u"category_id"_s, personnelTextOrNull(draft.categoryId));
    body.insert(u"employee_code"_s, draft.employeeCode.trimmed());
    body.insert(u"first_name"_s, draft.firstName.trimmed());
    body.insert(u"last_name"_s, draft.lastName.trimmed());
    body.insert(u"job_title"_s, draft.jobTitle.trimmed());
    // The optional texts share one rule: trimmed, and null when blank. The pairs hold pointers
    // into `draft`, so no text is copied for the loop. All pairs must have the same type, so an
    // optional<QString> member cannot join this list and needs its own insert.
    for (const auto& [key, text] :
         {std::pair{u"middle_name"_s, &draft.middleName},
          std::pair{u"tc_identity_number"_s, &draft.tcIdentityNumber},
          std::pair{u"birth_place"_s, &draft.birthPlace},
          std::pair{u"nationality"_s, &draft.nationality},
          std::pair{u"address_line"_s, &draft.addressLine}, std::pair{u"city"_s, &draft.city},
          std::pair{u"district"_s, &draft.district},
          std::pair{u"emergency_contact_name"_s, &draft.emergencyContactName},
          std::pair{u"emergency_contact_relation"_s, &draft.emergencyContactRelation},
          std::pair{u"sgk_registration_number"_s, &draft.sgkRegistrationNumber},
          std::pair{u"bank_name"_s, &draft.bankName},
          std::pair{u"department"_s, &draft.department}})
        body.insert(key, json::trimmedOrNull(*text));
    body.insert(u"birth_date"_s, personnelDayOrNull(draft.birthDate));
    body.insert(u"gender"_s, draft.gender);
    body.insert(u"marital_status"_s, draft.maritalStatus);
    body.insert(u"email"_s, personnelTextOrNull(draft.email));
    body.insert(u"phone_e164"_s, personnelTextOrNull(draft.phoneE164));
    body.insert(u"emergency_contact_phone"_s, personnelTextOrNull(draft.emergencyContactPhone));
    body.insert(u"employment_type"_s, draft.employmentType);
    body.insert(u"manager_employee_id"_s, personnelTextOrNull(draft.managerId));
    body.insert(u"iban"_s, personnelTextOrNull(draft.iban));
    body.insert(u"annual_leave_days"_s, draft.annualLeaveDays);
    body.insert(u"weekly_hours"_s, draft.weeklyHours);
    body.insert(u"hire_date"_s, personnelDayOrNull(draft.hireDate));
    body.insert(u"monthly_salary"_s, personnelMoneyOrNull(draft.monthlySalary));
    body.insert(u"monthly_net_salary"_s, personnelMoneyOrNull(draft.monthlyNetSalary));
    body.insert(u"monthly_ssi_cost"_s, personnelMoneyOrNull(draft.monthlySsiCost));
    return body;
}

QJsonObject employeeCostBody(const EmployeeCostDraft& cost)
{
    // The period is taken from the payment day: a cost paid on 2024-03-15 goes as year 2024, month
    // 3 and "2024-03-15". The day must be valid, since an invalid QDate gives 0 for both year and
    // month.
    return {{u"cost_type"_s, cost.costType},
            {u"period_year"_s, cost.paidOn.year()},
            {u"period_month"_s, cost.paidOn.month()},
            {u"amount"_s, cost.amount.toWireText()},
            {u"occurred_on"_s, json::dayText(cost.paidOn)},
            {u"description"_s, json::trimmedOrNull(cost.description)},
            // A cost recorded here is paid, and the office's expenses carry it too.
            {u"create_expense"_s, true},
            {u"payment_status"_s, u"PAID"_s}};
}

QJsonObject employeeLeaveBody(const EmployeeLeaveDraft& leave)
{
    return {{u"leave_type"_s, leave.leaveType},
            {u"starts_on"_s, json::dayText(leave.startsOn)},
            {u"ends_on"_s, json::dayText(leave.endsOn)},
            // A leave recorded by the office is approved as it is recorded.
            {u"approved"_s, true},
            {u"notes"_s, json::trimmedOrNull(leave.notes)}};
}

QJsonObject terminationBody(const EmployeeTermination& termination)
{
    return {{u"termination_date"_s, json::dayText(termination.day)},
            {u"reason"_s, termination.reason.trimmed()}};
}

QJsonObject shiftBody(const ShiftDraft& shift)
{
    // Sorting comes first because std::unique drops only neighbouring duplicates: 5, 1, 5, 3
    // becomes 1, 3, 5, 5 and then 1, 3, 5. The work is done on a copy, as the draft is const.
    QList<int> days = shift.workDays;
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    QJsonArray workDays;
    for (int day : days)
        workDays.append(day);
    // The seconds in the format are literal zeros, so a start of 08:30:45 goes as "08:30:00".
    return {{u"name"_s, shift.name.trimmed()},
            {u"start_time"_s, shift.start.toString(u"HH:mm:00"_s)},
            {u"end_time"_s, shift.end.toString(u"HH:mm:00"_s)},
            {u"break_minutes"_s, shift.breakMinutes},
            {u"grace_minutes"_s, shift.graceMinutes},
            {u"work_days"_s, workDays},
            {u"color"_s, shift.color}};
}

QJsonObject shiftAssignmentBody(const ShiftAssignmentDraft& assignment)
{
    return {{u"employee_id"_s, assignment.employeeId},
            {u"shift_id"_s, assignment.shiftId},
            {u"office_id"_s, personnelTextOrNull(assignment.officeId)},
            {u"starts_on"_s, json::dayText(assignment.startsOn)},
            {u"ends_on"_s, assignment.endsOn ? QJsonValue(json::dayText(*assignment.endsOn))
                                             : QJsonValue(QJsonValue::Null)}};
}

} // namespace velmora::company_operations_bodies
