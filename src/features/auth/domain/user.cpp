/*
 * Builds the user from the service's JSON and picks the workspace to enter. Decoding fills the
 * user field by field, and primaryShell() later works on the decoded shells alone.
 */
#include "features/auth/domain/user.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

namespace velmora {

std::optional<UserShell> User::primaryShell() const
{
    // The order of this list is the priority, whatever order the service sent: shells of Resident
    // and Tenant give Tenant.
    for (const auto shell : {UserShell::SuperAdmin, UserShell::Tenant, UserShell::Resident}) {
        if (shells.contains(shell))
            return shell;
    }
    return std::nullopt;
}

User User::fromJson(const QJsonObject& json)
{
    User user;
    user.id = json::requireString(json, u"id");
    user.email = json::requireString(json, u"email");
    user.fullName = json::requireString(json, u"full_name");
    user.phoneNumber = json::optionalString(json, u"phone_number");
    // Kept optional so that an unset value stays distinct from false, unlike the flags below that
    // fall back to false.
    user.isActive = json::optionalBool(json, u"is_active");
    user.isVerified = json::optionalBool(json, u"is_verified");
    user.mustChangePassword = json::boolOr(json, u"must_change_password", false);
    user.tenantId = json::optionalString(json, u"tenant_id");
    user.isSuperadmin = json::boolOr(json, u"is_superadmin", false);
    for (const auto& shell : json::arrayOrEmpty(json, u"shells")) {
        // One element that is not a text fails the whole user, where the permissions of a
        // membership are read leniently.
        if (!shell.isString())
            throw DecodeError(QStringLiteral("Key \"shells\" holds a value that is not a text"));
        user.shells.append(userShellFromString(shell.toString()));
    }
    user.memberships = json::listOf<TenantMembership>(json::arrayOrEmpty(json, u"memberships"));
    return user;
}

} // namespace velmora
