/*
 * Accepts a permission either as an object with a `code` or as a bare value, and keeps the code
 * alone.
 */
#include "features/tenant/team/data/tenant_role_permission_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/team/data/team_wire.h"

#include <QJsonObject>

namespace velmora {

TenantRolePermissionModel TenantRolePermissionModel::fromJson(const QJsonValue& json)
{
    // A bare value becomes the code through its text form: "a.b" stays "a.b", 5 becomes "5".
    if (!json.isObject())
        return {team_wire::textForm(json)};
    const QJsonObject object = json.toObject();
    using json::Presence;
    json::checkText(object, u"id", Presence::Nullable);
    json::checkText(object, u"permission_id", Presence::Nullable);
    json::checkText(object, u"description", Presence::Nullable);
    json::checkFlag(object, u"can_delegate", Presence::Nullable);
    return {json::stringOr(object, u"code", QString())};
}

} // namespace velmora
