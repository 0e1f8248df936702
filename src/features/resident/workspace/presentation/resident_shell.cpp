#include "features/resident/workspace/presentation/resident_shell.h"

#include "core/state/tenant_id_state.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/presentation/resident_destination_registry.h"
#include "features/workspace/presentation/destination_workspace.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ResidentShell::ResidentShell(const AuthSession& session, WorkspaceServices services,
                             std::function<void()> onLogout,
                             std::optional<ShellPreviewChoice> previewChoice,
                             PaymentDeclaredAction onPaymentDeclared, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
    , m_onPaymentDeclared(std::move(onPaymentDeclared))
{
    setObjectName(u"residentShell"_s);
    m_workspace = new DestinationWorkspace(
        session, services, residentDestinationRegistry([this] { return state(); }),
        DestinationWorkspace::Config::preloaded(ResidentDestinations::kSubtitle.toString(),
                                                std::move(onLogout), std::move(previewChoice)),
        this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_workspace);

    connect(&m_services.previewTenant, &TenantIdState::changed, this, &ResidentShell::refresh);
    connect(&m_services.activeTenant, &TenantIdState::changed, this, &ResidentShell::refresh);
    refresh();
}

ResidentShell::~ResidentShell() = default;

void ResidentShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_workspace->setPreviewChoice(choice);
}

void ResidentShell::selectDestination(int index)
{
    m_workspace->selectDestination(index);
}

void ResidentShell::openNotificationAction(const std::optional<QString>& key)
{
    m_workspace->openNotificationAction(key);
}

ResidentWorkspaceState ResidentShell::state() const
{
    const std::optional<QString> company =
        TenantScope(m_services.previewTenant, m_services.activeTenant).current();
    return {.scope = {&m_services.client, company.value_or(QString())},
            .residentName = m_session.user.fullName};
}

void ResidentShell::refresh()
{
    m_workspace->setScope(TenantScope(m_services.previewTenant, m_services.activeTenant).current());
    m_workspace->refreshPages();
}

int ResidentShell::shownDestination() const
{
    return m_workspace->shownDestination();
}

VelmoraAppShell* ResidentShell::frame() const
{
    return m_workspace->frame();
}

LazyIndexedStack* ResidentShell::pageStack() const
{
    return m_workspace->pageStack();
}

} // namespace velmora

#include "moc_resident_shell.cpp"
