#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/team/data/create_team_account_result.h"
#include "features/tenant/team/data/team_inputs.h"
#include "features/tenant/team/data/team_member_model.h"

#include <QFuture>
#include <QList>

namespace velmora {

// The company's sign-in accounts below /tenant-team. Like the roles, the company travels in the
// `X-Tenant-ID` header only. Every account action addresses the account's user.
class TenantTeamRepository final {
public:
    explicit TenantTeamRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }

    // `trash`: the archived accounts instead of the current ones; sent either way.
    QFuture<QList<TeamMemberModel>> listMembers(bool trash = false);
    QFuture<CreateTeamAccountResult> createAccount(const TeamAccountDraft& account);
    QFuture<void> updateAccountRole(const QString& userId, const QString& roleId);
    QFuture<void> updateAccountStatus(const QString& userId, bool isActive);
    // The new temporary password ("" when the answer has none).
    QFuture<QString> resetTemporaryPassword(const QString& userId);
    QFuture<void> revokeSessions(const QString& userId);
    // The service archives the account.
    QFuture<void> archiveAccount(const QString& userId);
    QFuture<void> restoreAccount(const QString& userId);

private:
    HeaderList headers() const;

    CompanyScope m_scope;
};

} // namespace velmora
