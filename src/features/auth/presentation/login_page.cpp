#include "features/auth/presentation/login_page.h"

#include "core/async/guarded.h"
#include "core/network/http_error.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/login_portal_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

LoginPage::LoginPage(AuthController& auth, LoginPortalController& portalState, LoginPortal portal,
                     bool restoreFailed, QWidget* parent)
    : QWidget(parent)
    , m_auth(auth)
    , m_portal(portal)
    , m_email(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_error(new QLabel(this))
{
    setObjectName(u"loginPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(new QLabel(loginPortalInfo(portal).title, this));
    m_email->setObjectName(u"emailField"_s);
    m_email->setPlaceholderText(u"E-posta"_s);
    m_password->setObjectName(u"passwordField"_s);
    m_password->setPlaceholderText(u"Şifre"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_error->setObjectName(u"loginError"_s);
    m_error->setWordWrap(true);
    m_error->hide();
    auto* submitButton = new QPushButton(u"Giriş Yap"_s, this);
    submitButton->setObjectName(u"signInButton"_s);
    auto* switchButton = new QPushButton(u"Panel değiştir"_s, this);
    switchButton->setObjectName(u"switchPortalButton"_s);
    layout->addWidget(m_email);
    layout->addWidget(m_password);
    layout->addWidget(m_error);
    layout->addWidget(submitButton);
    layout->addWidget(switchButton);
    if (restoreFailed) {
        auto* restoreError = new QLabel(kRestoreFailedMessage.toString(), this);
        restoreError->setObjectName(u"restoreError"_s);
        layout->addWidget(restoreError);
    }
    connect(submitButton, &QPushButton::clicked, this, &LoginPage::submit);
    connect(m_password, &QLineEdit::returnPressed, this, &LoginPage::submit);
    connect(switchButton, &QPushButton::clicked, this, [&portalState] { portalState.clear(); });
}

void LoginPage::submit()
{
    if (m_auth.isLoading())
        return;
    m_error->hide();
    whenDone(
        m_auth.login(m_email->text().trimmed().toLower(), m_password->text(), m_portal), this,
        [this](std::exception_ptr failure) {
            if (!failure)
                return;
            m_error->setText(errorText(failure));
            m_error->show();
        },
        [](std::exception_ptr) {});
}

} // namespace velmora
