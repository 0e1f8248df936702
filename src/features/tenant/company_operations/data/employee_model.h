#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One employee of the company. A temporary password the service may send with a created
// employee is not part of the record (see EmployeeCreated): the record travels to many screens.
struct EmployeeModel {
    QString id;
    QString employeeCode;
    QString fullName;
    QString jobTitle;
    std::optional<QString> department;
    std::optional<QString> categoryId; // none: uncategorised
    std::optional<QString> categoryName;
    std::optional<QString> officeName; // none: the company as a whole
    std::optional<QString> managerName;
    QString status; // "ACTIVE", "ON_LEAVE" or "LEFT"
    QDate hireDate;
    Money monthlyEmployerCost;
    std::optional<QString> tcIdentityNumber;
    std::optional<QDate> birthDate;
    std::optional<QString> birthPlace;
    std::optional<QString> gender;
    std::optional<QString> maritalStatus;
    std::optional<QString> nationality;
    std::optional<QString> email; // also the login account's user name
    std::optional<QString> phoneE164;
    std::optional<QString> addressLine;
    std::optional<QString> city;
    std::optional<QString> district;
    std::optional<QString> emergencyContactName;
    std::optional<QString> emergencyContactRelation;
    std::optional<QString> emergencyContactPhone;
    QString employmentType = QStringLiteral("FULL_TIME");
    std::optional<QString> sgkRegistrationNumber;
    std::optional<QString> bankName;
    std::optional<QString> iban;
    int annualLeaveDays = 14;
    double weeklyHours = 0; // a number or a numeric text as it came; anything else 0
    std::optional<QDate> terminationDate;
    Money monthlySalary;
    Money monthlyNetSalary;
    Money monthlySsiCost;
    bool mustChangePassword = false;
    bool hasLoginAccount = false; // the service names a user for the employee
    // The service sent a non-empty temporary password with this record (a record just made);
    // the password itself is not kept.
    bool carriesTemporaryPassword = false;

    static EmployeeModel fromJson(const QJsonObject& json);
};

} // namespace velmora
