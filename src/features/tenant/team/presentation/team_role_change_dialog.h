#pragma once

#include "features/tenant/team/data/team_member_model.h"
#include "features/tenant/team/data/tenant_role_model.h"
#include "features/tenant/team/data/tenant_team_repository.h"

#include <QFuture>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class FormSubmission;

// An account's new role, chosen among the roles an account may hold. A current role that is no
// longer offered (archived since) is listed first and stays chosen until another is picked, so
// saving without a choice keeps it.
class TeamRoleChangeForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeamRoleChangeForm)

public:
    TeamRoleChangeForm(TenantTeamRepository team, TeamMemberModel member,
                       const QList<TenantRoleModel>& roles, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    AppDropdownFormField* roleField() const { return m_role; }

private:
    std::optional<QFuture<QVariant>> request();

    TenantTeamRepository m_team;
    TeamMemberModel m_member;
    FormSubmission* m_submission;
    AppDropdownFormField* m_role;
};

// Opens the change-role dialog over `context`; true once the role was changed.
QFuture<bool> showTeamRoleChangeDialog(QWidget* context, TenantTeamRepository team,
                                       const TeamMemberModel& member,
                                       const QList<TenantRoleModel>& roles);

} // namespace velmora
