#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDate>
#include <QJsonObject>
#include <QString>

namespace velmora {

// An employee as the employee form changes it, read from the record as the service holds it now.
// The form's texts are the record's values as text (a text as it is, a number as its shortest
// text, anything else empty); nothing fails the record. A change sends back every key the record
// holds besides the form's own (`sentBack`), less a temporary password.
struct EditableEmployee {
    QString id; // empty when the record names none
    QString employeeCode;
    QString jobTitle;
    QString firstName;
    QString middleName;
    QString lastName;
    QString tcIdentityNumber;
    QString birthPlace;
    QString nationality;
    QString email;
    QString phoneE164;
    QString addressLine;
    QString city;
    QString district;
    QString emergencyContactName;
    QString emergencyContactRelation;
    QString emergencyContactPhone;
    QString department;
    QString weeklyHours;
    QString sgkRegistrationNumber;
    QString annualLeaveDays;
    QString bankName;
    QString iban;
    Money monthlySalary; // an unreadable amount reads 0
    Money monthlyNetSalary;
    Money monthlySsiCost;
    std::optional<QString> categoryId; // a non-empty text, else none
    std::optional<QString> officeId;
    std::optional<QString> managerId;
    std::optional<QDate> hireDate; // the day a text names, else none
    std::optional<QDate> birthDate;
    std::optional<QString> gender; // a non-empty text, else none
    std::optional<QString> maritalStatus;
    std::optional<QString> employmentType;
    QJsonObject sentBack;

    static EditableEmployee fromJson(const QJsonObject& json);
};

} // namespace velmora
