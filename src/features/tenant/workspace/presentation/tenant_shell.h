#pragma once

#include "features/auth/domain/user.h"
#include "features/tenant/workspace/data/tenant_option.h"
#include "features/tenant/workspace/domain/tenant_workspace_access.h"
#include "features/tenant/workspace/domain/tenant_workspace_state.h"
#include "features/workspace/presentation/workspace_services.h"
#include "shared/navigation/declared_payment_redirect_info.h"
#include "shared/workspace/shell_preview_choice.h"

#include <functional>
#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class DestinationWorkspace;
class LazyIndexedStack;
class TenantSwitcher;
class VelmoraAppShell;

// The management-company workspace: the company switcher, the fifteen destinations in the
// workspace frame, each page built for the shown company with the user's rights in it, and the
// destinations that notification actions open. In preview (after the post-declaration switch)
// it shows the previewed company and passes every gate but the office-expenses one.
class TenantShell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantShell)

public:
    static constexpr QStringView kNoCompanyMessage = u"Lütfen işlem yapmak için firma/site seçin.";

    struct Arguments {
        std::function<void()> onLogout;
        std::optional<ShellPreviewChoice> previewChoice;
        bool isPreview = false; // the user's primary shell is not the management one
        int initialIndex = 0;   // 12 with a payment-declaration record, else 0
        // A declaration just made: the finance centre opens its review with it.
        DeclaredPaymentRedirect paymentRedirect;
    };

    // Starts loading the company list at once.
    TenantShell(const AuthSession& session, WorkspaceServices services, Arguments arguments,
                QWidget* parent = nullptr);
    ~TenantShell() override;

    bool isPreview() const { return m_arguments.isPreview; }
    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);
    // A new record (not the one held) opens the finance centre's review with it.
    void setPaymentRedirect(const DeclaredPaymentRedirect& record);

    // Shows a destination; picking "Yönetilen yapılar" while it is shown starts the property hub
    // afresh.
    void selectDestination(int index);
    // Moves to the destination an action key names; other keys are ignored.
    void openNotificationAction(const std::optional<QString>& key);
    // Loads the company list (also the switcher's refresh).
    void loadTenants();

    int shownDestination() const;
    int hubResetCounter() const;
    bool isLoadingTenants() const { return m_loading; }
    const QList<TenantOption>& tenants() const { return m_tenants; }
    TenantWorkspaceAccess access() const;
    // What the pages' arguments are derived from; the scope's company is empty without one.
    TenantWorkspaceState state() const;
    VelmoraAppShell* frame() const;
    TenantSwitcher* switcher() const { return m_switcher; }
    // The page stack; none while no company is shown.
    LazyIndexedStack* pageStack() const;
    DestinationWorkspace* workspace() const { return m_workspace; }

private:
    void refresh();

    AuthSession m_session;
    WorkspaceServices m_services;
    Arguments m_arguments;
    QList<TenantOption> m_tenants;
    bool m_loading = false;
    TenantSwitcher* m_switcher = nullptr;
    DestinationWorkspace* m_workspace = nullptr;
};

} // namespace velmora
