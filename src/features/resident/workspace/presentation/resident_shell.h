#pragma once

#include "core/platform/platform_registry.h"
#include "features/auth/domain/user.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "features/resident/workspace/domain/resident_portal_state.h"
#include "features/workspace/presentation/workspace_services.h"
#include "shared/loading/page_load.h"
#include "shared/navigation/declared_payment_redirect_info.h"
#include "shared/workspace/shell_preview_choice.h"

#include <functional>
#include <optional>
#include <QWidget>

namespace velmora {

class LazyIndexedStack;
class DestinationWorkspace;
class VelmoraAppShell;

// The resident portal: six destinations in the workspace frame over one load of the resident's
// overview (and the announcements of the first unit's property) that every page shows from. That
// load is the ResidentPortal, which the shell adds to the platform services its pages' context
// offers. The pages not shown are built one by one in the background only while no load runs, so
// none starts its own load before the resident's units are known.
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
    // The portal's load again; the newest load wins.
    void reload();

    int shownDestination() const;
    // What the pages' arguments are derived from.
    ResidentPortalState state() const;
    // The portal the pages share: its load, and what a declaration is handed on to.
    ResidentPortal& portal() const { return *m_portal; }
    const PageLoad<ResidentPortal::Data>& portalLoad() const { return m_portal->load(); }
    // What a declaration the payments page hands on reaches.
    const PaymentDeclaredAction& onPaymentDeclared() const { return m_onPaymentDeclared; }
    VelmoraAppShell* frame() const;
    LazyIndexedStack* pageStack() const;

private:
    // A repository for the company of the moment, reading the pages' clock.
    ResidentRepository repository() const;
    // The company requests are made for now.
    std::optional<QString> company() const;
    // Another company: the workspace forgets the pages of the one before and the portal loads
    // afresh.
    void refresh();
    void loadChanged();

    AuthSession m_session;
    WorkspaceServices m_services;
    PaymentDeclaredAction m_onPaymentDeclared;
    // The platform's services and the portal: what the pages' context finds.
    PlatformRegistry m_pageServices;
    ResidentPortal* m_portal;
    DestinationWorkspace* m_workspace = nullptr;
};

} // namespace velmora
