/*
 * Assembles the administrators' console and passes outside requests on to its workspace. The
 * constructor creates the shared states, registers them beside the platform services and gives
 * that registry to the workspace. A change of the previewed or the active tenant then runs
 * `refresh()`, which moves the workspace to the current company.
 */
#include "features/super_admin/workspace/presentation/super_admin_shell.h"

#include "core/state/tenant_id_state.h"
#include "features/super_admin/health/data/system_health_repository.h"
#include "features/super_admin/health/data/system_health_state.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/super_admin/workspace/presentation/super_admin_destination_registry.h"
#include "features/workspace/presentation/destination_workspace.h"

#include <memory>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

SuperAdminShell::SuperAdminShell(const AuthSession& session, WorkspaceServices services,
                                 std::function<void()> onLogout,
                                 std::optional<ShellPreviewChoice> previewChoice, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
{
    setObjectName(u"superAdminShell"_s);
    // The factory keeps only the client's address and makes a repository from it at each call, so
    // the client must outlive the state.
    m_tenants = new TenantsListState(
        [client = &m_services.client] { return TenantAdminRepository(*client); }, this);
    m_health = new SystemHealthState(
        [client = &m_services.client] { return SystemHealthRepository(*client); }, this);
    // Copied, so that the console's states are added to its own registry and not to the caller's.
    // Without platform services the registry holds the two states alone.
    if (services.platform)
        m_pageServices = *services.platform;
    // Held, not owned: the states are the shell's, and the pages go before them.
    m_pageServices.provide<TenantsListState>(
        std::shared_ptr<TenantsListState>(std::shared_ptr<void>(), m_tenants));
    // An aliasing pointer with an empty owner has no deleter: dropping it leaves the state alone,
    // which is deleted as a child of the shell.
    m_pageServices.provide<SystemHealthState>(
        std::shared_ptr<SystemHealthState>(std::shared_ptr<void>(), m_health));
    // Changes the local `services` only; `m_services` was copied earlier and keeps the original
    // platform pointer. The workspace receives the address of a member, so it must not outlive the
    // shell's members.
    services.platform = &m_pageServices;
    m_workspace = new DestinationWorkspace(
        session, services, superAdminDestinationRegistry([this] { return state(); }),
        DestinationWorkspace::Config::preloaded(SuperAdminDestinations::kSubtitle.toString(),
                                                std::move(onLogout), std::move(previewChoice)),
        this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_workspace);

    // Connected once the workspace exists, because `refresh()` uses it. The direct call below
    // applies the company that is already current, for which no signal would come.
    connect(&m_services.previewTenant, &TenantIdState::changed, this, &SuperAdminShell::refresh);
    connect(&m_services.activeTenant, &TenantIdState::changed, this, &SuperAdminShell::refresh);
    refresh();
}

// Left to QWidget's destructor, the workspace would go only after `m_pageServices` and the other
// members were destroyed, and its pages could reach into them.
SuperAdminShell::~SuperAdminShell()
{
    // The pages first: they hold the states and the services this shell keeps.
    delete m_workspace;
}

void SuperAdminShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_workspace->setPreviewChoice(choice);
}

void SuperAdminShell::selectDestination(int index)
{
    m_workspace->selectDestination(index);
}

void SuperAdminShell::openNotificationAction(const std::optional<QString>& key)
{
    m_workspace->openNotificationAction(key);
}

SuperAdminWorkspaceState SuperAdminShell::state() const
{
    const std::optional<QString> company =
        TenantScope(m_services.previewTenant, m_services.activeTenant).current();
    // With no current company the scope carries an empty id, while `refresh()` passes the
    // workspace the empty optional itself.
    return {.scope = {&m_services.client, company.value_or(QString())},
            .userName = m_session.user.fullName};
}

void SuperAdminShell::refresh()
{
    // The scope comes first, so that the pages are refreshed for the new company and not for the
    // one before.
    m_workspace->setScope(TenantScope(m_services.previewTenant, m_services.activeTenant).current());
    m_workspace->refreshPages();
}

int SuperAdminShell::shownDestination() const
{
    return m_workspace->shownDestination();
}

VelmoraAppShell* SuperAdminShell::frame() const
{
    return m_workspace->frame();
}

LazyIndexedStack* SuperAdminShell::pageStack() const
{
    return m_workspace->pageStack();
}

} // namespace velmora

#include "moc_super_admin_shell.cpp"
