#pragma once

#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/team/data/team_member_model.h"
#include "features/tenant/team/data/tenant_role_model.h"
#include "features/tenant/team/data/tenant_roles_repository.h"
#include "features/tenant/team/data/tenant_team_repository.h"
#include "features/tenant/workspace/domain/tenant_workspace_state.h"
#include "shared/kit/archive_card_frame.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class TeamMemberCard;

// "Ekip & hesaplar": the sign-in accounts of the company's staff. With management rights
// accounts are opened (with a role and optionally a personnel card), their one-time password is
// handed over, and they are suspended, re-activated, given a new password or role, signed out
// everywhere, archived and restored. The owner's account offers nothing.
class TeamAccountsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TeamAccountsPage)

public:
    using Arguments = ManagedPageArguments;

    // The accounts of the shown view, the current roles and the employees, loaded together.
    struct Data {
        QList<TeamMemberModel> members;
        QList<TenantRoleModel> roles;
        QList<EmployeeModel> employees;

        bool isEmpty() const { return members.isEmpty(); }
    };

    TeamAccountsPage(const Arguments& arguments, const PageContext& context,
                     QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    void reload();
    void setArchiveView(bool archived);

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    bool isArchiveView() const { return m_archiveView; }
    TenantPageFrame* frame() const { return m_view.frame(); }
    // The cards built now (those in and near sight), in their order.
    QList<TeamMemberCard*> cards() const;
    // The employees no listed account is linked to, as the create dialog offers them.
    QList<EmployeeModel> freeEmployees() const;
    int columnCount() const;

    // The menu's actions, as the card's menu runs them.
    void runAction(const QString& action, const TeamMemberModel& member);

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showCards();
    void showViewTexts();
    // Reloads; `then` runs once that load has ended (whatever its outcome), unless the company
    // changes first.
    void reloadThen(std::function<void()> then);
    void openCreateDialog();
    void toggleStatus(const TeamMemberModel& member);
    void resetPassword(const TeamMemberModel& member);
    void changeRole(const TeamMemberModel& member);
    void revokeSessions(const TeamMemberModel& member);
    void archiveAccount(const TeamMemberModel& member);
    void restoreAccount(const TeamMemberModel& member);
    void showFailure(const QString& prefix, const std::exception_ptr& error);

    Arguments m_arguments;
    PageContext m_context;
    std::optional<TenantTeamRepository> m_team;
    std::optional<TenantRolesRepository> m_roles;
    std::optional<CompanyOperationsRepository> m_operations;
    PageLoad<Data> m_load;
    std::function<void()> m_afterLoad;
    quint64 m_shownVersion = 0;
    bool m_archiveView = false;
    ArchiveCardFrame m_view;
};

} // namespace velmora
