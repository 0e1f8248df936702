#include "features/tenant/company_operations/data/employee_model.h"

#include "core/json/json_reader.h"

namespace velmora {

EmployeeModel EmployeeModel::fromJson(const QJsonObject& json)
{
    using json::lenientDay;
    using json::requireDay;
    EmployeeModel employee;
    employee.id = json::requireString(json, u"id");
    employee.employeeCode = json::requireString(json, u"employee_code");
    employee.fullName = json::requireString(json, u"full_name");
    employee.jobTitle = json::requireString(json, u"job_title");
    employee.department = json::optionalString(json, u"department");
    employee.categoryId = json::optionalString(json, u"category_id");
    employee.categoryName = json::optionalString(json, u"category_name");
    employee.officeName = json::optionalString(json, u"office_name");
    employee.managerName = json::optionalString(json, u"manager_name");
    employee.status = json::requireString(json, u"status");
    employee.hireDate = requireDay(json, u"hire_date");
    employee.monthlyEmployerCost = json::money(json, u"monthly_employer_cost");
    // Read for their type only: the name parts travel with the record, the screens show the
    // full name.
    json::requireString(json, u"first_name");
    json::optionalString(json, u"middle_name");
    json::requireString(json, u"last_name");
    employee.tcIdentityNumber = json::optionalString(json, u"tc_identity_number");
    employee.birthDate = lenientDay(json, u"birth_date");
    employee.birthPlace = json::optionalString(json, u"birth_place");
    employee.gender = json::optionalString(json, u"gender");
    employee.maritalStatus = json::optionalString(json, u"marital_status");
    employee.nationality = json::optionalString(json, u"nationality");
    employee.email = json::optionalString(json, u"email");
    employee.phoneE164 = json::optionalString(json, u"phone_e164");
    employee.addressLine = json::optionalString(json, u"address_line");
    employee.city = json::optionalString(json, u"city");
    employee.district = json::optionalString(json, u"district");
    employee.emergencyContactName = json::optionalString(json, u"emergency_contact_name");
    employee.emergencyContactRelation = json::optionalString(json, u"emergency_contact_relation");
    employee.emergencyContactPhone = json::optionalString(json, u"emergency_contact_phone");
    employee.employmentType = json::stringOr(json, u"employment_type", employee.employmentType);
    employee.sgkRegistrationNumber = json::optionalString(json, u"sgk_registration_number");
    employee.bankName = json::optionalString(json, u"bank_name");
    employee.iban = json::optionalString(json, u"iban");
    // Any whole number: the entitlement is the record's, however odd, and one odd record must
    // not keep the personnel page from opening.
    employee.annualLeaveDays = json::intOr(json, u"annual_leave_days", employee.annualLeaveDays);
    // An amount: as it came, however odd (the file shows it through the shared cap); only what
    // does not read as a number is 0.
    employee.weeklyHours = json::lenientNumber(json, u"weekly_hours").value_or(0);
    employee.terminationDate = lenientDay(json, u"termination_date");
    employee.monthlySalary = json::money(json, u"monthly_salary");
    employee.monthlyNetSalary = json::money(json, u"monthly_net_salary");
    employee.monthlySsiCost = json::money(json, u"monthly_ssi_cost");
    // Only whether one came is kept: the password itself is EmployeeCreated's alone.
    employee.carriesTemporaryPassword =
        !json::optionalString(json, u"temporary_password").value_or(QString()).isEmpty();
    employee.mustChangePassword = json::boolOr(json, u"must_change_password", false);
    employee.hasLoginAccount = json::optionalString(json, u"user_id").has_value();
    return employee;
}

} // namespace velmora
