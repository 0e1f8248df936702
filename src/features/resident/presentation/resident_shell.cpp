/*
 * Wraps one DestinationWorkspace, filled from a placeholder registry, in a widget without margins.
 * The constructor builds the workspace, and the methods after it pass straight through to it, so
 * the selected destination, the page stack and the frame are the workspace's state and not the
 * shell's.
 */
#include "features/resident/presentation/resident_shell.h"

#include "features/dashboard/presentation/destination_workspace.h"
#include "features/resident/domain/resident_destinations.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

ResidentShell::ResidentShell(const AuthSession& session, WorkspaceServices services,
                             std::function<void()> onLogout,
                             std::optional<ShellPreviewChoice> previewChoice,
                             PaymentDeclaredAction onPaymentDeclared, QWidget* parent)
    : QWidget(parent)
    , m_onPaymentDeclared(std::move(onPaymentDeclared))
{
    setObjectName(u"residentShell"_s);
    // The workspace is a child of the shell, so Qt deletes it with the shell. The callbacks are
    // moved into its configuration and must not be used from the parameters afterwards.
    m_workspace = new DestinationWorkspace(
        session, services, placeholderRegistry<ResidentDestinations>(u"residentPage-"_s),
        DestinationWorkspace::Config::preloaded(ResidentDestinations::kSubtitle.toString(),
                                                std::move(onLogout), std::move(previewChoice)),
        this);
    auto* layout = new QVBoxLayout(this);
    // Without this the style's default margins would leave a border around the workspace.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_workspace);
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
