#pragma once

#include "features/auth/domain/login_portal.h"

#include <QWidget>

class QUrl;
class QVBoxLayout;

namespace velmora {

class ActionButton;
class AppTextField;
class AuthController;
class AuthRepository;
class CustomButton;
class ErrorPanel;
class LoginPortalController;
class PortalBadge;
class TextButton;
class TokenLabel;

// Sign-in for one portal: e-mail and password, the password reset, switching the portal, and the
// message of a failed sign-in. While a sign-in runs nothing else on the page acts.
class LoginPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginPage)

public:
    static constexpr int kMaxWidth = 440;
    static constexpr QStringView kRestoreFailedMessage = u"Kayıtlı oturum kontrol edilemedi.";
    static constexpr QStringView kShortPasswordMessage = u"Şifre en az 6 karakter olmalı.";

    LoginPage(AuthController& auth, AuthRepository& repository, LoginPortalController& portalState,
              LoginPortal portal, bool restoreFailed, const QUrl& serviceAddress,
              QWidget* parent = nullptr);

    void submit();
    // Shows or hides "Kayıtlı oturum kontrol edilemedi." under the form.
    void setRestoreFailed(bool failed);

private:
    void updateLoading();
    void switchPortal();
    void openPasswordReset();

    AuthController& m_auth;
    AuthRepository& m_repository;
    LoginPortalController& m_portalState;
    LoginPortal m_portal;
    PortalBadge* m_badge;
    AppTextField* m_email;
    AppTextField* m_password;
    TextButton* m_forgot;
    ErrorPanel* m_error;
    CustomButton* m_signIn;
    ActionButton* m_switchPortal;
    QVBoxLayout* m_column;
    TokenLabel* m_restoreError = nullptr;
};

} // namespace velmora
