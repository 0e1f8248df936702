#pragma once

#include <QWidget>

namespace velmora {

class AppTextField;
class AuthRepository;
class CustomButton;
class TextButton;

// Resets a forgotten password with the six-digit code the service e-mails: first the address,
// then the code and the new password twice. Opened over the login page; closes itself after a
// successful reset.
class ForgotPasswordPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ForgotPasswordPage)

public:
    static constexpr int kMaxWidth = 460;
    static constexpr QStringView kTitle = u"Şifremi unuttum";
    static constexpr QStringView kCodeMessage = u"6 haneli kodu gir.";

    ForgotPasswordPage(AuthRepository& repository, const QString& email, QWidget* parent = nullptr);

    bool codeSent() const { return m_codeSent; }
    bool isBusy() const { return m_busy; }

private:
    void submit();
    void requestCode();
    void resendCode();
    void resetPassword();
    void setBusy(bool busy);
    void showCodeStep();
    void close();

    AuthRepository& m_repository;
    AppTextField* m_email;
    AppTextField* m_code;
    AppTextField* m_password;
    AppTextField* m_repeat;
    CustomButton* m_submit;
    TextButton* m_resend;
    bool m_codeSent = false;
    bool m_busy = false;
};

} // namespace velmora
