/*
 * Reads the account before the password, so an account that fails to read ends the call before any
 * password is handed over.
 */
#include "features/tenant/team/data/create_team_account_result.h"

#include "core/json/json_reader.h"
#include "features/tenant/team/data/team_member_model.h"

namespace velmora {

CreateTeamAccountResult CreateTeamAccountResult::fromJson(const QJsonObject& json)
{
    TeamMemberModel::fromJson(json::optionalObject(json, u"member").value_or(QJsonObject()));
    return {json::stringOr(json, u"temporary_password", QString())};
}

} // namespace velmora
