/*
 * Runs a two-step password reset on a single form. The button and the Return key in the fields
 * both lead to submit(), which requests a code until one has been sent and from then on sends the
 * code with the new password. Each request is bracketed by setBusy(), whose flag keeps a second
 * one from starting. The code step is never left again except by closing the page, which a
 * successful reset does by itself.
 */
#include "features/auth/presentation/forgot_password_page.h"

#include "core/async/guarded.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/sign_in_messages.h"
#include "features/auth/presentation/password_fields.h"
#include "shared/forms/input_rules.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/centered_scroll_page.h"
#include "shared/widgets/custom_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/screen_stack.h"
#include "shared/widgets/screen_title_bar.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

// Builds the fields of both steps at once and hides the later ones, so moving on only has to show
// them. The address typed on the calling page is filled in, trimmed.
ForgotPasswordPage::ForgotPasswordPage(AuthRepository& repository, const QString& email,
                                       QWidget* parent)
    : QWidget(parent)
    , m_repository(repository)
{
    setObjectName(u"forgotPasswordPage"_s);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* intro =
        new TokenLabel(u"Hesap kayıtlıysa e-posta adresine 15 dakika geçerli bir kod gönderilir."_s,
                       TokenLabel::Role::Secondary, 14, QFont::Normal, form);
    intro->setAlignment(Qt::AlignCenter);
    intro->setWordWrap(true);
    column->addWidget(intro);

    m_email = new AppTextField({.kind = AppInputKind::Email,
                                .label = u"E-posta"_s,
                                .prefixIcon = u"mail"_s,
                                .required = true},
                               form);
    m_email->setObjectName(u"resetEmailField"_s);
    m_email->setText(email.trimmed());
    column->addWidget(m_email);

    // The digits-only keyboard is just a hint to input methods, so the validator still has to
    // check the text: "012345" passes, while "12345" and "12a456" get the message. The expression
    // is static, so it is compiled once.
    m_code = new AppTextField({.kind = AppInputKind::Text,
                               .label = u"6 haneli kod"_s,
                               .prefixIcon = u"pin"_s,
                               .maxLength = 6,
                               .keyboard = Qt::ImhDigitsOnly,
                               .validator = [](const QString& text) -> std::optional<QString> {
                                   static const QRegularExpression sixDigits(u"^\\d{6}$"_s);
                                   if (!sixDigits.match(text).hasMatch())
                                       return kCodeMessage.toString();
                                   return std::nullopt;
                               }},
                              form);
    m_code->setObjectName(u"resetCodeField"_s);
    const auto fields = makeNewPasswordFields(form);
    m_password = fields.password;
    m_repeat = fields.repeat;
    m_password->setObjectName(u"resetPasswordField"_s);
    m_repeat->setObjectName(u"resetRepeatField"_s);
    // Hidden widgets take no room in a layout, so the first step shows the address alone.
    for (auto* field : {m_code, m_password, m_repeat}) {
        field->hide();
        column->addWidget(field);
    }

    m_submit = new CustomButton(
        u"Kod Gönder"_s, [this] { submit(); }, false, form);
    m_submit->setObjectName(u"resetSubmitButton"_s);
    column->addWidget(m_submit);
    m_resend = new TextButton(u"Kodu tekrar gönder"_s, TextButton::Tone::Muted, form);
    m_resend->setObjectName(u"resendCodeButton"_s);
    m_resend->hide();
    connect(m_resend, &TextButton::clicked, this, &ForgotPasswordPage::resendCode);
    column->addWidget(m_resend, 0, Qt::AlignHCenter);
    for (auto* field : {m_email, m_code, m_password, m_repeat})
        connect(field, &AppTextField::submitted, this, &ForgotPasswordPage::submit);

    auto* surface = new GlassSurface(30, 24);
    surface->setContent(form);
    auto* titleBar = new ScreenTitleBar(kTitle.toString(), this);
    connect(titleBar, &ScreenTitleBar::backRequested, this, &ForgotPasswordPage::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* page = new CenteredScrollPage(surface, kMaxWidth, 24, this);
    page->setHeader(titleBar);
    layout->addWidget(page);
    // Focus waits for the event loop, when the constructor has finished and the caller could place
    // the page. With this page as context, the timer does nothing if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { m_email->setFocusToEditor(); });
}

void ForgotPasswordPage::submit()
{
    // The Return key in a field gets here without passing through the button, so the busy flag
    // must be tested as well as shown on the button.
    if (m_busy)
        return;
    if (m_codeSent)
        resetPassword();
    else
        requestCode();
}

void ForgotPasswordPage::requestCode()
{
    // validate() gives back the problem, if there is one, so a value means the address is not
    // usable.
    if (m_email->validate())
        return;
    setBusy(true);
    whenDone(
        m_repository.requestPasswordReset(InputRules::normalizeEmail(m_email->text())), this,
        [this] {
            // The form moves on only after the request succeeds. A failure leaves the first step
            // in place and clears the busy flag, so the user can try again.
            showCodeStep();
            setBusy(false);
        },
        [this](std::exception_ptr failure) {
            showSnackBar(this, passwordResetFailureMessage(failure), {.kind = SnackBarKind::Error});
            setBusy(false);
        });
}

// Sends the same request as the first step but leaves the form as it is, so a new password already
// typed stays in its fields.
void ForgotPasswordPage::resendCode()
{
    if (m_busy)
        return;
    setBusy(true);
    whenDone(
        m_repository.requestPasswordReset(InputRules::normalizeEmail(m_email->text())), this,
        [this] {
            showSnackBar(this, u"Uygunsa yeni kod gönderildi."_s, {.kind = SnackBarKind::Success});
            setBusy(false);
        },
        [this](std::exception_ptr failure) {
            showSnackBar(this, passwordResetFailureMessage(failure), {.kind = SnackBarKind::Error});
            setBusy(false);
        });
}

void ForgotPasswordPage::resetPassword()
{
    bool valid = true;
    // validate() stands before "&& valid" so that it runs for each field. The other way round, a
    // bad code would end the checks and a mismatch in the repeated password would stay unmarked.
    for (auto* field : {m_email, m_code, m_password, m_repeat})
        valid = !field->validate().has_value() && valid;
    if (!valid)
        return;
    setBusy(true);
    // The code travels as text, which keeps a leading zero: "012345" is not shortened to 12345.
    whenDone(
        m_repository.resetPassword(
            {InputRules::normalizeEmail(m_email->text()), m_code->text(), m_password->text()}),
        this,
        [this] {
            // The snack bar belongs to the window, so it outlives this screen.
            showSnackBar(window(), u"Şifren değiştirildi. Yeni şifrenle giriş yapabilirsin."_s,
                         {.kind = SnackBarKind::Success});
            // Busy is cleared before closing because close() does nothing outside a screen stack,
            // and the page would otherwise stay locked.
            setBusy(false);
            close();
        },
        [this](std::exception_ptr failure) {
            showSnackBar(this, passwordResetFailureMessage(failure), {.kind = SnackBarKind::Error});
            setBusy(false);
        });
}

void ForgotPasswordPage::setBusy(bool busy)
{
    m_busy = busy;
    m_submit->setLoading(busy);
    m_resend->setEnabled(!busy);
}

void ForgotPasswordPage::showCodeStep()
{
    m_codeSent = true;
    // The address is frozen here because resendCode() and resetPassword() read the field again,
    // and both must name the account the first code was requested for.
    m_email->setReadOnly(true);
    for (auto* field : {m_code, m_password, m_repeat})
        field->show();
    m_resend->show();
    m_submit->setText(u"Şifremi Değiştir"_s);
    m_submit->setAccessibleName(m_submit->text());
    m_code->setFocusToEditor();
}

void ForgotPasswordPage::close()
{
    if (auto* stack = ScreenStack::of(this))
        stack->close(this);
}

} // namespace velmora

#include "moc_forgot_password_page.cpp"
