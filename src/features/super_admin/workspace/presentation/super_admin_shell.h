#pragma once

#include "core/platform/platform_registry.h"
#include "features/auth/domain/user.h"
#include "features/super_admin/workspace/domain/super_admin_workspace_state.h"
#include "features/workspace/presentation/workspace_services.h"
#include "shared/workspace/shell_preview_choice.h"

#include <functional>
#include <optional>
#include <QWidget>

namespace velmora {

class LazyIndexedStack;
class DestinationWorkspace;
class VelmoraAppShell;
class TenantsListState;
class SystemHealthState;

// The platform administrators' console: six destinations in the workspace frame, built when first
// shown and the rest one by one in the background; "system.health" opens the system health page.
// It owns the list of every tenant company and the health report its pages share, gone with the
// console at logout, and provides them to its pages' context beside the platform services.
class SuperAdminShell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuperAdminShell)

public:
    SuperAdminShell(const AuthSession& session, WorkspaceServices services,
                    std::function<void()> onLogout, std::optional<ShellPreviewChoice> previewChoice,
                    QWidget* parent = nullptr);
    ~SuperAdminShell() override;

    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);
    void selectDestination(int index);
    void openNotificationAction(const std::optional<QString>& key);

    int shownDestination() const;
    // What the pages' arguments are derived from.
    SuperAdminWorkspaceState state() const;
    VelmoraAppShell* frame() const;
    LazyIndexedStack* pageStack() const;
    TenantsListState& tenants() const { return *m_tenants; }

private:
    // Another company: the workspace forgets the pages of the one before.
    void refresh();

    AuthSession m_session;
    WorkspaceServices m_services;
    TenantsListState* m_tenants;
    SystemHealthState* m_health;
    // The platform services and the console's shared states, what its pages find in their context.
    PlatformRegistry m_pageServices;
    DestinationWorkspace* m_workspace;
};

} // namespace velmora
