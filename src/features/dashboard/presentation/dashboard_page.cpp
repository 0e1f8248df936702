/*
 * Keeps one workspace view on screen, the one DashboardShellState names. The constructor, the
 * selector and the declaration switch all reach the screen through rebuild(), which reads the
 * state, the company states' holder and m_redirect, so these have to be up to date before it is
 * called. rebuild() keeps a view that still fits and hands it the new selector; otherwise
 * replaceView() swaps in a new one.
 */
#include "features/dashboard/presentation/dashboard_page.h"

#include "core/diagnostics/startup_trace.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/domain/auth_controller.h"
#include "features/dashboard/presentation/no_workspace_view.h"
#include "features/resident/workspace/presentation/resident_shell.h"
#include "features/super_admin/workspace/presentation/super_admin_shell.h"
#include "features/tenant/workspace/presentation/tenant_shell.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

DashboardPage::DashboardPage(const AuthSession& session, AuthController& auth,
                             WorkspaceServices services, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_auth(auth)
    , m_services(services)
    , m_state(session.user)
{
    setObjectName(u"dashboardPage"_s);
    // Has to exist before rebuild(), because replaceView() adds the view to layout().
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
    startupMark("workspace built");
}

void DashboardPage::logout()
{
    m_auth.logout();
}

void DashboardPage::rebuild()
{
    const std::optional<UserShell> shown = m_state.shownShell();
    if (!shown) {
        // A message view already on screen is kept, so repeated rebuilds do not recreate it.
        if (!qobject_cast<NoWorkspaceView*>(m_view))
            replaceView(new NoWorkspaceView([this] { logout(); }));
        return;
    }
    // Stays empty while no switch is in force; a kept shell is then given the empty choice in
    // place of its earlier one.
    std::optional<ShellPreviewChoice> selector;
    if (m_state.offersSelector())
        selector = ShellPreviewChoice{*shown, [this](UserShell shell) { selectShell(shell); }};
    const auto onLogout = [this] { logout(); };

    switch (*shown) {
    case UserShell::Tenant: {
        auto* current = qobject_cast<TenantShell*>(m_view);
        // The preview flag is given at construction, so a management shell with the other flag is
        // replaced and not adapted. The initial index likewise counts for a new shell only; a kept
        // one just receives the redirect.
        if (current && current->isPreview() == m_state.tenantIsPreview()) {
            current->setPreviewChoice(selector);
            current->setPaymentRedirect(m_redirect);
            return;
        }
        replaceView(new TenantShell(m_session, m_services,
                                    {.onLogout = onLogout,
                                     .previewChoice = selector,
                                     .isPreview = m_state.tenantIsPreview(),
                                     .initialIndex = m_state.tenantInitialIndex(),
                                     .paymentRedirect = m_redirect}));
        return;
    }
    case UserShell::Resident: {
        if (auto* current = qobject_cast<ResidentShell*>(m_view)) {
            current->setPreviewChoice(selector);
            return;
        }
        // The switch is handed on only to users who may see the management workspace anyway; a
        // plain resident's declaration just reloads their own payments.
        ResidentShell::PaymentDeclaredAction onDeclared;
        // The answer depends on the user alone and stays the same for the life of m_state, so a
        // ResidentShell that is kept above needs no new action.
        if (m_state.acceptsDeclarationSwitch())
            onDeclared = [this](const DeclaredPaymentRedirect& record) {
                applyDeclarationSwitch(record);
            };
        replaceView(
            new ResidentShell(m_session, m_services, onLogout, selector, std::move(onDeclared)));
        return;
    }
    case UserShell::SuperAdmin: {
        if (auto* current = qobject_cast<SuperAdminShell*>(m_view)) {
            current->setPreviewChoice(selector);
            return;
        }
        replaceView(new SuperAdminShell(m_session, m_services, onLogout, selector));
        return;
    }
    }
}

void DashboardPage::replaceView(QWidget* view)
{
    // Null on the first call, and also if the view has been destroyed elsewhere, since m_view is a
    // QPointer.
    if (m_view) {
        // Later: the change may come from inside the old shell's own handlers.
        m_view->hide();
        // The old view stays in the layout until the event loop deletes it; being hidden, it takes
        // no room beside the new one.
        m_view->deleteLater();
    }
    m_view = view;
    layout()->addWidget(view);
    view->show();
}

void DashboardPage::selectShell(UserShell shell)
{
    // The previewed company is cleared before rebuild(), which may construct the next shell from
    // the same services.
    if (m_state.selectShell(shell))
        m_services.previewTenant.clear();
    rebuild();
}

void DashboardPage::applyDeclarationSwitch(const DeclaredPaymentRedirect& record)
{
    if (!record)
        return;
    const auto outcome = m_state.applyDeclarationSwitch(record->tenantId);
    if (!outcome.applied)
        return;
    // A declaration without a company leaves both company states as they are, but the switch and
    // the redirect below still go ahead.
    if (outcome.company) {
        m_services.previewTenant.set(*outcome.company);
        m_services.activeTenant.set(*outcome.company);
    }
    // Stored first, because rebuild() passes m_redirect to the management shell, whether new or
    // kept.
    m_redirect = record;
    rebuild();
}

} // namespace velmora

#include "moc_dashboard_page.cpp"
