/*
 * Decides which workspace is shown by laying a temporary choice over the user's primary shell.
 * applyDeclarationSwitch() starts that override with the management workspace, and selectShell()
 * ends it when another shell is picked. The primary shell and the right to enter management are
 * worked out once, from the user given at construction.
 */
#include "features/dashboard/domain/dashboard_shell_state.h"

#include "features/tenant/workspace/domain/tenant_destinations.h"

#include <algorithm>

namespace velmora {

DashboardShellState::DashboardShellState(const User& user)
    : m_primary(ShellChoice::forUser(user))
    , m_mayEnterManagement(mayEnterManagement(user))
{
}

bool DashboardShellState::mayEnterManagement(const User& user)
{
    if (user.isSuperadmin || user.shells.contains(UserShell::Tenant)
        || user.shells.contains(UserShell::SuperAdmin))
        return true;
    return std::any_of(
        user.memberships.cbegin(), user.memberships.cend(),
        [](const TenantMembership& membership) { return membership.isManagement(); });
}

std::optional<UserShell> DashboardShellState::shownShell() const
{
    if (!m_primary.ok())
        return std::nullopt;
    if (m_switchActive && m_chosen)
        return m_chosen;
    return m_primary.shell();
}

bool DashboardShellState::acceptsDeclarationSwitch() const
{
    return m_primary.ok() && m_mayEnterManagement;
}

DashboardShellState::SwitchOutcome
DashboardShellState::applyDeclarationSwitch(const QString& declarationCompany)
{
    // A refused switch changes no state and returns an outcome with applied false.
    if (!acceptsDeclarationSwitch())
        return {};
    m_chosen = UserShell::Tenant;
    m_switchActive = true;
    m_holdsRedirect = true;
    SwitchOutcome outcome{.applied = true, .company = std::nullopt};
    // An empty company stays nullopt, which tells the dashboard to leave its company states alone.
    if (!declarationCompany.isEmpty())
        outcome.company = declarationCompany;
    return outcome;
}

bool DashboardShellState::selectShell(UserShell shell)
{
    if (!m_switchActive)
        return false;
    // Must be read before m_chosen is overwritten, since shownShell() returns m_chosen while the
    // switch is in force.
    const bool leavesManagement = shownShell() == UserShell::Tenant && shell != UserShell::Tenant;
    m_chosen = shell;
    if (shell != UserShell::Tenant)
        m_switchActive = false;
    return leavesManagement;
}

bool DashboardShellState::tenantIsPreview() const
{
    // Also true without a primary shell, because an empty optional differs from Tenant.
    return m_primary.shell() != UserShell::Tenant;
}

int DashboardShellState::tenantInitialIndex() const
{
    return m_holdsRedirect ? TenantDestinations::Finance : TenantDestinations::Overview;
}

} // namespace velmora
