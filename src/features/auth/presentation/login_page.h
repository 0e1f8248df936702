#pragma once

#include "features/auth/domain/login_portal.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace velmora {

class AuthController;
class LoginPortalController;

// Sign-in for one portal.
class LoginPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginPage)

public:
    static constexpr QStringView kRestoreFailedMessage = u"Kayıtlı oturum kontrol edilemedi.";

    LoginPage(AuthController& auth, LoginPortalController& portalState, LoginPortal portal,
              bool restoreFailed, QWidget* parent = nullptr);

private:
    void submit();

    AuthController& m_auth;
    LoginPortal m_portal;
    QLineEdit* m_email;
    QLineEdit* m_password;
    QLabel* m_error;
};

} // namespace velmora
