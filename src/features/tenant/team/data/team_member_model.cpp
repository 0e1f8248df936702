/*
 * Maps an account's JSON to the model, with a fallback for absent fields, and checks some fields
 * it does not keep.
 */
#include "features/tenant/team/data/team_member_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/team/data/team_wire.h"

namespace velmora {

TeamMemberModel TeamMemberModel::fromJson(const QJsonObject& json)
{
    using json::Presence;
    TeamMemberModel member;
    member.userId = json::stringOr(json, u"user_id", QString());
    // Checked for its type only; the model has no place for it, as with `is_system` below.
    json::checkText(json, u"membership_id", Presence::Nullable);
    member.email = json::stringOr(json, u"email", QString());
    member.fullName = json::stringOr(json, u"full_name", QString());
    member.phoneNumber = json::optionalString(json, u"phone_number");
    // An absent or null flag reads as false, so an account without `is_active` counts as inactive.
    member.isActive = json::optionalBool(json, u"is_active").value_or(false);
    member.mustChangePassword = json::optionalBool(json, u"must_change_password").value_or(false);
    member.tenantRoleId = json::optionalString(json, u"tenant_role_id");
    member.tenantRoleName = json::optionalString(json, u"tenant_role_name");
    member.isOwner = json::optionalBool(json, u"is_owner").value_or(false);
    json::checkFlag(json, u"is_system", Presence::Nullable);
    // Absent stays distinct from empty here; `hasLinkedEmployee` treats both as not linked.
    member.employeeId = json::optionalString(json, u"employee_id");
    member.employeeCode = json::optionalString(json, u"employee_code");
    member.employeeName = json::optionalString(json, u"employee_name");
    // `created_at` is not shown; whatever it holds is no reason to refuse the account.
    member.deletedAt = team_wire::lenientInstant(json.value(u"deleted_at"));
    return member;
}

} // namespace velmora
