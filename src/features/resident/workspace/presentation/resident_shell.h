#pragma once

#include "features/auth/domain/user.h"
#include "features/resident/workspace/domain/resident_workspace_state.h"
#include "features/workspace/presentation/workspace_services.h"
#include "shared/navigation/declared_payment_redirect_info.h"
#include "shared/workspace/shell_preview_choice.h"

#include <functional>
#include <optional>
#include <QWidget>

namespace velmora {

class LazyIndexedStack;
class DestinationWorkspace;
class VelmoraAppShell;

// The resident portal: six destinations in the workspace frame, built when first shown and the
// rest one by one in the background, and the destinations that notification actions open.
class ResidentShell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentShell)

public:
    // What a successful payment declaration hands on; empty when the dashboard offers no switch.
    using PaymentDeclaredAction = std::function<void(const DeclaredPaymentRedirect&)>;

    ResidentShell(const AuthSession& session, WorkspaceServices services,
                  std::function<void()> onLogout, std::optional<ShellPreviewChoice> previewChoice,
                  PaymentDeclaredAction onPaymentDeclared, QWidget* parent = nullptr);
    ~ResidentShell() override;

    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);
    void selectDestination(int index);
    void openNotificationAction(const std::optional<QString>& key);

    int shownDestination() const;
    // What the pages' arguments are derived from.
    ResidentWorkspaceState state() const;
    // What the payments page calls after a declaration.
    const PaymentDeclaredAction& onPaymentDeclared() const { return m_onPaymentDeclared; }
    VelmoraAppShell* frame() const;
    LazyIndexedStack* pageStack() const;

private:
    // Another company: the workspace forgets the pages of the one before.
    void refresh();

    AuthSession m_session;
    WorkspaceServices m_services;
    PaymentDeclaredAction m_onPaymentDeclared;
    DestinationWorkspace* m_workspace;
};

} // namespace velmora
