#include "app/velmora_app.h"

#include "app/app_services.h"
#include "app/app_splash.h"
#include "app/theme/brand_theme.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/login_portal_controller.h"
#include "features/auth/presentation/change_password_page.h"
#include "features/auth/presentation/login_page.h"
#include "features/auth/presentation/portal_gate_page.h"
#include "features/dashboard/presentation/dashboard_page.h"

#include <QApplication>
#include <QVBoxLayout>

namespace velmora {

VelmoraApp::VelmoraApp(AppServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("VelmoraApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    applyTheme();
    connect(&m_services.themeMode(), &ThemeModeController::modeChanged, this,
            &VelmoraApp::applyTheme);
    connect(&m_services.auth(), &AuthController::stateChanged, this, &VelmoraApp::refresh);
    connect(&m_services.loginPortal(), &LoginPortalController::portalChanged, this,
            &VelmoraApp::refresh);
    m_page = createPage(m_screen);
    layout->addWidget(m_page);
    refresh();
}

void VelmoraApp::applyTheme()
{
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        applyBrandTheme(*application, buildBrandTheme(m_services.themeMode().mode()));
}

void VelmoraApp::refresh()
{
    const RootScreen next = chooseRootScreen(m_services.auth(), m_services.loginPortal().portal());
    if (next == m_screen && m_page)
        return;
    m_screen = next;
    // A new screen replaces the old one; the same screen keeps its widget (and what was typed).
    QWidget* page = createPage(m_screen);
    if (m_page) {
        layout()->replaceWidget(m_page, page);
        m_page->deleteLater();
    } else {
        layout()->addWidget(page);
    }
    m_page = page;
    page->show();
    emit screenChanged();
}

QWidget* VelmoraApp::createPage(const RootScreen& screen)
{
    auto& auth = m_services.auth();
    switch (screen.kind) {
    case RootScreen::Kind::Splash:
        return new AppSplash(this);
    case RootScreen::Kind::PortalGate:
        return new PortalGatePage(m_services.loginPortal(), this);
    case RootScreen::Kind::Login:
        return new LoginPage(auth, m_services.loginPortal(), *screen.portal, screen.restoreFailed,
                             this);
    case RootScreen::Kind::Activation:
        return new ChangePasswordPage(auth, this);
    case RootScreen::Kind::Dashboard:
        break;
    }
    return new DashboardPage(*auth.session(), m_services, this);
}

} // namespace velmora
