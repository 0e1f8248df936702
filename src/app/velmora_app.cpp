#include "app/velmora_app.h"

#include "app/app_services.h"
#include "app/app_splash.h"
#include "app/pointer_entry_hold.h"
#include "app/workspace_services_of.h"
#include "core/diagnostics/startup_trace.h"
#include "core/network/api_client.h"
#include "features/app_update/data/app_update_service.h"
#include "features/app_update/presentation/app_update_gate.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/login_portal_controller.h"
#include "features/auth/presentation/change_password_page.h"
#include "features/auth/presentation/login_page.h"
#include "features/auth/presentation/portal_gate_page.h"
#include "features/dashboard/presentation/dashboard_page.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/brand_theme.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/paint_ahead.h"
#include "shared/widgets/screen_stack.h"
#include "shared/widgets/snack_bar.h"

#include <algorithm>
#include <QApplication>
#include <QVBoxLayout>
#include <utility>

namespace velmora {

namespace {

AppUpdateGate::ServiceFactory updateServices(const PlatformRegistry& registry,
                                             std::optional<AppUpdateSettings> settings)
{
    const std::optional<AppUpdatePlatform> platform = AppUpdatePlatform::from(registry);
    if (!settings || !platform)
        return {};
    return [settings = std::move(*settings), platform = *platform](QObject* parent) {
        return new AppUpdateService(settings, platform, parent);
    };
}

} // namespace

VelmoraApp::VelmoraApp(AppServices& services, std::optional<AppUpdateSettings> updates,
                       QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_stack(new ScreenStack(this))
    , m_pointerEntry(new PointerEntryHold(this))
{
    setObjectName(QStringLiteral("VelmoraApp"));
    installAccessibleRoles();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppUpdateGate(m_stack,
                                        updateServices(m_services.platform(), std::move(updates)),
                                        m_services.timers(), {}, this));
    applyTheme();
    connect(&m_services.themeMode(), &ThemeModeController::modeChanged, this,
            &VelmoraApp::applyTheme);
    connect(&m_services.auth(), &AuthController::stateChanged, this, &VelmoraApp::refresh);
    connect(&m_services.auth(), &AuthController::storedSessionKept, this,
            &VelmoraApp::reportStoredSessionKept);
    connect(&m_services.loginPortal(), &LoginPortalController::portalChanged, this,
            &VelmoraApp::refresh);
    m_stack->setBase(createPage(m_screen));
    refresh();
}

QWidget* VelmoraApp::currentPage() const
{
    return m_stack->base();
}

void VelmoraApp::applyTheme()
{
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        applyBrandTheme(*application, buildBrandTheme(m_services.themeMode().mode()));
}

void VelmoraApp::refresh()
{
    const RootScreen next = chooseRootScreen(m_services.auth(), m_services.loginPortal().portal());
    if (m_stack->base() && showsOnSamePage(m_screen, next)) {
        if (next.restoreFailed != m_screen.restoreFailed) {
            if (auto* login = qobject_cast<LoginPage*>(m_stack->base()))
                login->setRestoreFailed(next.restoreFailed);
        }
        m_screen = next;
        return;
    }
    const bool leavesSplash = m_screen.kind == RootScreen::Kind::Splash;
    m_screen = next;
    // A newer screen replaces a workspace still held back.
    m_holdLimit.reset();
    if (m_held)
        std::exchange(m_held, nullptr)->deleteLater();
    // A new screen replaces the old one (and whatever was opened over it); the same screen keeps
    // its widget and what was typed into it.
    QWidget* page = createPage(m_screen);
    if (leavesSplash && holdUntilLoaded(page))
        return;
    showScreenPage(page);
}

bool VelmoraApp::holdUntilLoaded(QWidget* page)
{
    const auto frames = page->findChildren<TenantPageFrame*>();
    // A page whose data was at hand (nothing it may read) has shown it already.
    if (frames.isEmpty()
        || std::any_of(frames.cbegin(), frames.cend(),
                       [](const TenantPageFrame* frame) { return frame->isSettled(); }))
        return false;
    m_held = page;
    const auto release = [this, page] {
        if (m_held != page)
            return;
        m_held.clear();
        m_holdLimit.reset();
        // The server is still copying the splash's frame, which the workspace's first paint
        // waits for: its text work and pictures are done meanwhile, at the size it will have.
        page->setGeometry(m_stack->rect());
        paintAhead(*page);
        showScreenPage(page);
    };
    // Queued: the page finishes taking its data before it is shown. Once: the page's later loads
    // have nothing to release.
    for (auto* frame : frames)
        connect(frame, &TenantPageFrame::loadSettled, this, release,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_holdLimit = m_services.timers().singleShot(kWorkspaceHoldLimit, release);
    return true;
}

void VelmoraApp::showScreenPage(QWidget* page)
{
    m_stack->setBase(page);
    m_pointerEntry->release();
    emit screenChanged();
}

void VelmoraApp::reportStoredSessionKept()
{
    // Over whichever page the logout led to, the gate or the login page; long enough to read.
    showSnackBar(this, kStoredSessionKeptMessage.toString(),
                 {.kind = SnackBarKind::Error, .durationMs = 12'000});
}

QWidget* VelmoraApp::createPage(const RootScreen& screen)
{
    auto& auth = m_services.auth();
    switch (screen.kind) {
    case RootScreen::Kind::Splash:
        return new AppSplash(this);
    case RootScreen::Kind::PortalGate:
        return new PortalGatePage(m_services.loginPortal(), m_services.apiClient().baseUrl(), this);
    case RootScreen::Kind::Login:
        return new LoginPage(auth, m_services.authRepository(), m_services.loginPortal(),
                             *screen.portal, screen.restoreFailed, m_services.apiClient().baseUrl(),
                             this);
    case RootScreen::Kind::Activation:
        return new ChangePasswordPage(auth, m_services.authRepository(), this);
    case RootScreen::Kind::Dashboard:
        startupMark("session restored");
        break;
    }
    return new DashboardPage(*auth.session(), m_services.auth(), workspaceServicesOf(m_services),
                             this);
}

} // namespace velmora

#include "moc_velmora_app.cpp"
