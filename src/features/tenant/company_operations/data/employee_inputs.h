#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QString>

namespace velmora {

// An employee as the employee form hands it over. Texts are as typed: the repository trims them,
// the code, names and title going as they are left (empty too), every other text as null when
// blank. The e-mail, the phones and the IBAN come already in their wire form, none for null.
struct EmployeeDraft {
    std::optional<QString> officeId = {}; // none: the company as a whole
    std::optional<QString> categoryId = {};
    std::optional<QString> managerId = {};
    QString employeeCode = {};
    QString firstName = {};
    QString lastName = {};
    QString jobTitle = {};
    QString middleName = {};
    QString tcIdentityNumber = {};
    QString birthPlace = {};
    QString nationality = {};
    QString addressLine = {};
    QString city = {};
    QString district = {};
    QString emergencyContactName = {};
    QString emergencyContactRelation = {};
    QString sgkRegistrationNumber = {};
    QString bankName = {};
    QString department = {};
    std::optional<QDate> birthDate = {}; // none or an invalid day: null
    std::optional<QDate> hireDate = {};
    QString gender = QStringLiteral("UNSPECIFIED");
    QString maritalStatus = QStringLiteral("SINGLE");
    QString employmentType = QStringLiteral("FULL_TIME");
    std::optional<QString> email = {};
    std::optional<QString> phoneE164 = {};
    std::optional<QString> emergencyContactPhone = {};
    std::optional<QString> iban = {};
    int annualLeaveDays = 14;
    double weeklyHours = 45;
    std::optional<Money> monthlySalary = {};
    std::optional<Money> monthlyNetSalary = {};
    std::optional<Money> monthlySsiCost = {};
};

// A paid cost of an employee; it books its office expense too. The period is the payment day's
// month.
struct EmployeeCostDraft {
    QString costType = QStringLiteral("SALARY");
    QDate paidOn = {};
    Money amount = {};
    QString description = {}; // as typed; blank: null
};

// An approved leave of an employee.
struct EmployeeLeaveDraft {
    QString leaveType = QStringLiteral("ANNUAL");
    QDate startsOn = {};
    QDate endsOn = {};
    QString notes = {}; // as typed; blank: null
};

// The end of an employment: its day and the reason as typed (trimmed when sent).
struct EmployeeTermination {
    QDate day = {};
    QString reason = {};
};

} // namespace velmora
