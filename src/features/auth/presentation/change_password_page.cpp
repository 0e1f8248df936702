#include "features/auth/presentation/change_password_page.h"

#include "features/auth/domain/auth_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

ChangePasswordPage::ChangePasswordPage(AuthController& auth, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"changePasswordPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(new QLabel(u"Hesabını güvenle etkinleştir"_s, this));
    auto* logout = new QPushButton(u"Çıkış yap"_s, this);
    logout->setObjectName(u"logoutButton"_s);
    connect(logout, &QPushButton::clicked, this, [&auth] { auth.logout(); });
    layout->addWidget(logout);
}

} // namespace velmora
