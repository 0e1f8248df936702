#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A sign-in account of the company's staff: the user's membership, its role and the personnel
// card it may be linked to. A temporary password is never part of it; the card only says that
// one is outstanding (`mustChangePassword`).
struct TeamMemberModel {
    QString userId;
    QString email;
    QString fullName;
    std::optional<QString> phoneNumber;
    bool isActive = false;
    bool mustChangePassword = false;
    std::optional<QString> tenantRoleId;
    std::optional<QString> tenantRoleName;
    bool isOwner = false;
    std::optional<QString> employeeId;
    std::optional<QString> employeeCode;
    std::optional<QString> employeeName;
    std::optional<QDateTime> deletedAt; // set: archived

    bool isArchived() const { return deletedAt.has_value(); }
    bool hasLinkedEmployee() const { return employeeId && !employeeId->isEmpty(); }

    static TeamMemberModel fromJson(const QJsonObject& json);
};

} // namespace velmora
