#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace velmora {

// One company membership of a user.
struct TenantMembership {
    static constexpr QStringView kManagementType = u"TENANT";

    QString tenantId;
    QString membershipType; // "TENANT" marks a membership in a management company
    std::optional<QString> tenantRoleId;
    std::optional<QString> tenantRoleName;
    bool isOwner = false;
    QStringList permissions;

    bool isManagement() const { return membershipType == kManagementType; }

    static TenantMembership fromJson(const QJsonObject& json);
};

} // namespace velmora
