#pragma once

#include "features/auth/domain/user.h"
#include "features/dashboard/presentation/shell_preview_choice.h"
#include "features/dashboard/presentation/workspace_services.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace velmora {

class LazyIndexedStack;
class NotificationActionListener;
class VelmoraAppShell;

// The platform administrators' console: six destinations in the workspace frame, built when first
// shown and the rest one by one in the background; "system.health" opens the system health page.
class SuperAdminShell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuperAdminShell)

public:
    SuperAdminShell(const AuthSession& session, WorkspaceServices services,
                    std::function<void()> onLogout,
                    std::optional<ShellPreviewChoice> previewChoice, QWidget* parent = nullptr);
    ~SuperAdminShell() override;

    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);
    void selectDestination(int index);
    void openNotificationAction(const std::optional<QString>& key);

    int shownDestination() const { return m_shown; }
    VelmoraAppShell* frame() const { return m_frame; }
    LazyIndexedStack* pageStack() const { return m_stack; }

private:
    QWidget* buildPage(int index);

    AuthSession m_session;
    WorkspaceServices m_services;
    int m_shown = 0;
    VelmoraAppShell* m_frame = nullptr;
    LazyIndexedStack* m_stack = nullptr;
    NotificationActionListener* m_actions = nullptr;
};

} // namespace velmora
