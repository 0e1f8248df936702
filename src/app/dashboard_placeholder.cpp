/*
 * Builds a plain page with a greeting and a logout button, which hands the click straight to the
 * auth controller.
 */
#include "app/dashboard_placeholder.h"

#include "features/auth/domain/auth_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

DashboardPlaceholder::DashboardPlaceholder(AuthController& auth, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"dashboardPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    // Read once: without a session the greeting ends after the comma, and a later name change is
    // not followed.
    const QString name = auth.session() ? auth.session()->user.fullName : QString();
    auto* greeting = new QLabel(u"Hoş geldin, "_s + name, this);
    greeting->setObjectName(u"dashboardGreeting"_s);
    layout->addWidget(greeting);
    auto* logout = new QPushButton(u"Çıkış yap"_s, this);
    logout->setObjectName(u"logoutButton"_s);
    connect(logout, &QPushButton::clicked, this, [&auth] { auth.logout(); });
    layout->addWidget(logout);
}

} // namespace velmora
