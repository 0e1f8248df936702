#pragma once

#include "features/auth/domain/user.h"
#include "features/dashboard/domain/dashboard_shell_state.h"
#include "features/workspace/presentation/workspace_services.h"
#include "shared/navigation/declared_payment_redirect_info.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

class AuthController;

// The signed-in user's workspace: the console, the management workspace or the resident portal,
// by the user's primary shell. It also runs the switch into the management workspace (in preview,
// on the finance centre) that follows a payment declaration, and the shell-preview selector
// offered while that switch is in force. A user with none of the three workspaces gets a short
// message and logout.
class DashboardPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DashboardPage)

public:
    DashboardPage(const AuthSession& session, AuthController& auth, WorkspaceServices services,
                  QWidget* parent = nullptr);

    // The shell (or the no-workspace view) on screen.
    QWidget* currentView() const { return m_view; }
    const DashboardShellState& state() const { return m_state; }

private:
    void rebuild();
    void replaceView(QWidget* view);
    void selectShell(UserShell shell);
    void applyDeclarationSwitch(const DeclaredPaymentRedirect& record);
    void logout();

    AuthSession m_session;
    AuthController& m_auth;
    WorkspaceServices m_services;
    DashboardShellState m_state;
    DeclaredPaymentRedirect m_redirect;
    QPointer<QWidget> m_view;
};

} // namespace velmora
