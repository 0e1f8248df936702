/*
 * Puts the super admin console on screen by wrapping one DestinationWorkspace, set up with the
 * super admin destinations, in a plain widget. The constructor builds that workspace; afterwards
 * destination, notification and preview calls are passed straight to it, and the shown index,
 * frame and page stack are read back from it on each call.
 */
#include "features/super_admin/presentation/super_admin_shell.h"

#include "features/dashboard/presentation/destination_workspace.h"
#include "features/super_admin/domain/super_admin_destinations.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

SuperAdminShell::SuperAdminShell(const AuthSession& session, WorkspaceServices services,
                                 std::function<void()> onLogout,
                                 std::optional<ShellPreviewChoice> previewChoice, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"superAdminShell"_s);
    // Passing `this` as parent makes the shell own the workspace, which Qt deletes with it. The
    // logout callback and preview choice are moved into the configuration, so neither parameter
    // may be used after this statement.
    m_workspace = new DestinationWorkspace(
        session, services, placeholderRegistry<SuperAdminDestinations>(u"consolePage-"_s),
        DestinationWorkspace::Config::preloaded(SuperAdminDestinations::kSubtitle.toString(),
                                                std::move(onLogout), std::move(previewChoice)),
        this);
    auto* layout = new QVBoxLayout(this);
    // Without margins the workspace fills the shell to its edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_workspace);
}

SuperAdminShell::~SuperAdminShell() = default;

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
