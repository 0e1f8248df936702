#include "features/auth/domain/tenant_membership.h"

#include "core/json/json_reader.h"

namespace velmora {

TenantMembership TenantMembership::fromJson(const QJsonObject& json)
{
    return {
        json::requireString(json, u"tenant_id"),
        json::requireString(json, u"membership_type"),
        json::optionalString(json, u"tenant_role_id"),
        json::optionalString(json, u"tenant_role_name"),
        json::boolOr(json, u"is_owner", false),
        // One unreadable permission must not cost the user the whole sign-in.
        json::lenientStringList(json, u"permissions"),
    };
}

} // namespace velmora
