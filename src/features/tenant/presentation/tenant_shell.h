#pragma once

#include "features/auth/domain/user.h"
#include "features/dashboard/presentation/workspace_services.h"
#include "features/resident/domain/declared_payment_redirect_info.h"
#include "features/tenant/data/tenant_option.h"
#include "features/tenant/domain/workspace/tenant_workspace_access.h"
#include "features/tenant/presentation/tenant_page_arguments.h"
#include "shared/workspace/shell_preview_choice.h"

#include <functional>
#include <optional>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace velmora {

class LazyIndexedStack;
class NotificationActionListener;
class TenantSwitcher;
class TokenLabel;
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
        bool openDeclaredPayments = false;
        DeclaredPaymentRedirect paymentRedirect;
    };

    // Starts loading the company list at once.
    TenantShell(const AuthSession& session, WorkspaceServices services, Arguments arguments,
                QWidget* parent = nullptr);
    ~TenantShell() override;

    bool isPreview() const { return m_arguments.isPreview; }
    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);
    // A new record (not the one held) moves the workspace to the finance centre.
    void setPaymentRedirect(const DeclaredPaymentRedirect& record, bool openDeclaredPayments);

    // Shows a destination; picking "Yönetilen yapılar" while it is shown starts the property hub
    // afresh.
    void selectDestination(int index);
    // Moves to the destination an action key names; other keys are ignored.
    void openNotificationAction(const std::optional<QString>& key);
    // Loads the company list (also the switcher's refresh).
    void loadTenants();

    int shownDestination() const { return m_shown; }
    int hubResetCounter() const { return m_hubResetCounter; }
    bool isLoadingTenants() const { return m_loading; }
    const QList<TenantOption>& tenants() const { return m_tenants; }
    TenantWorkspaceAccess access() const;
    VelmoraAppShell* frame() const { return m_frame; }
    TenantSwitcher* switcher() const { return m_switcher; }
    // The page stack; none while no company is shown.
    LazyIndexedStack* pageStack() const;

private:
    void refresh();
    QWidget* buildPage(int index);
    TenantPageArguments pageArguments(int index, const TenantWorkspaceAccess& access,
                                      const QString& company);
    QString propertyHubKey(const QString& company) const;

    AuthSession m_session;
    WorkspaceServices m_services;
    Arguments m_arguments;
    int m_shown;
    int m_hubResetCounter = 0;
    QList<TenantOption> m_tenants;
    bool m_loading = false;
    QString m_builtHubKey; // the identity the built property hub was made with
    VelmoraAppShell* m_frame = nullptr;
    TenantSwitcher* m_switcher = nullptr;
    TokenLabel* m_noCompany = nullptr;
    QWidget* m_body = nullptr;
    QPointer<LazyIndexedStack> m_stack;
    NotificationActionListener* m_actions = nullptr;
};

} // namespace velmora
