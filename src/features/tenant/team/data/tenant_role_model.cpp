/*
 * Reads a role with its permissions and lists their codes; archive dates and permission entries go
 * through the lenient team rules.
 */
#include "features/tenant/team/data/tenant_role_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/team/data/team_wire.h"

namespace velmora {

// Keeps the order and any duplicates of `permissions`.
QStringList TenantRoleModel::permissionCodes() const
{
    QStringList codes;
    codes.reserve(permissions.size());
    for (const TenantRolePermissionModel& permission : permissions)
        codes.append(permission.code);
    return codes;
}

TenantRoleModel TenantRoleModel::fromJson(const QJsonObject& json)
{
    TenantRoleModel role;
    role.id = json::stringOr(json, u"id", QString());
    json::checkText(json, u"tenant_id", json::Presence::Nullable);
    role.name = json::stringOr(json, u"name", QString());
    role.description = json::optionalString(json, u"description");
    // Both flags feed `canEdit`: absent ones read as false, so a role sent without them is
    // editable unless archived.
    role.isOwner = json::optionalBool(json, u"is_owner").value_or(false);
    role.isSystem = json::optionalBool(json, u"is_system").value_or(false);
    role.deletedAt = team_wire::lenientInstant(json.value(u"deleted_at"));
    // Entries may be objects or bare values; `TenantRolePermissionModel` sorts that out.
    for (const QJsonValue& permission : json::arrayOrEmpty(json, u"permissions"))
        role.permissions.append(TenantRolePermissionModel::fromJson(permission));
    return role;
}

} // namespace velmora
