/*
 * Sends the requests that list, create and change a company's sign-in accounts and decodes their
 * answers. Listing uses a members path of its own, while the other calls build on the accounts
 * path, with a tail naming the action where the HTTP method alone does not. Most actions hand back
 * only success or failure; creating an account and resetting a password decode the same result
 * type.
 */
#include "features/tenant/team/data/tenant_team_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kTeamAccounts = u"/tenant-team/accounts"_s;

// The tail brings its own slash: user "u7" with "/role" gives /tenant-team/accounts/u7/role.
// Without a tail the path is the account itself, which archiving deletes.
QString teamAccountPath(const QString& userId, QStringView tail = {})
{
    return kTeamAccounts + u'/' + pathSegment(userId) + tail;
}

} // namespace

TenantTeamRepository::TenantTeamRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

HeaderList TenantTeamRepository::headers() const
{
    return {{QByteArrayLiteral("X-Tenant-ID"), m_scope.company.toUtf8()}};
}

QFuture<QList<TeamMemberModel>> TenantTeamRepository::listMembers(bool trash)
{
    return response_decoding::listOrEmpty<TeamMemberModel>(m_scope.client->get(
        u"/tenant-team/members"_s, {{u"trash"_s, trash ? u"true"_s : u"false"_s}}, headers()));
}

QFuture<CreateTeamAccountResult>
TenantTeamRepository::createAccount(const TeamAccountDraft& account)
{
    QJsonObject body{{u"email"_s, account.email.trimmed().toLower()},
                     {u"full_name"_s, account.fullName.trimmed()},
                     {u"phone_number"_s, json::trimmedOrNull(account.phone.value_or(QString()))},
                     {u"tenant_role_id"_s, account.roleId},
                     {u"is_active"_s, account.isActive}};
    // Unlike the phone, the personnel card is left out altogether when there is none; an empty id
    // counts as none.
    if (account.employeeId && !account.employeeId->isEmpty())
        body.insert(u"employee_id"_s, *account.employeeId);
    return response_decoding::objectOf<CreateTeamAccountResult>(
        m_scope.client->post(kTeamAccounts, body, {}, headers()));
}

QFuture<void> TenantTeamRepository::updateAccountRole(const QString& userId, const QString& roleId)
{
    return response_decoding::nothing(
        m_scope.client->put(teamAccountPath(userId, u"/role"),
                            QJsonObject{{u"tenant_role_id"_s, roleId}}, {}, headers()));
}

QFuture<void> TenantTeamRepository::updateAccountStatus(const QString& userId, bool isActive)
{
    return response_decoding::nothing(m_scope.client->put(teamAccountPath(userId, u"/status"),
                                                          QJsonObject{{u"is_active"_s, isActive}},
                                                          {}, headers()));
}

QFuture<QString> TenantTeamRepository::resetTemporaryPassword(const QString& userId)
{
    // The answer is decoded like that of a creation and only the password is kept. The
    // continuation runs on success alone; a failed request passes its exception on to the returned
    // future.
    return response_decoding::objectOf<CreateTeamAccountResult>(
               m_scope.client->post(teamAccountPath(userId, u"/reset-temporary-password"),
                                    QJsonValue::Undefined, {}, headers()))
        .then([](const CreateTeamAccountResult& answer) { return answer.temporaryPassword; });
}

QFuture<void> TenantTeamRepository::revokeSessions(const QString& userId)
{
    return response_decoding::nothing(m_scope.client->post(
        teamAccountPath(userId, u"/revoke-sessions"), QJsonValue::Undefined, {}, headers()));
}

QFuture<void> TenantTeamRepository::archiveAccount(const QString& userId)
{
    return response_decoding::nothing(m_scope.client->deleteResource(
        teamAccountPath(userId), QJsonValue::Undefined, {}, headers()));
}

QFuture<void> TenantTeamRepository::restoreAccount(const QString& userId)
{
    return response_decoding::nothing(m_scope.client->post(teamAccountPath(userId, u"/restore"),
                                                           QJsonValue::Undefined, {}, headers()));
}

} // namespace velmora
