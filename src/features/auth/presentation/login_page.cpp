/*
 * Builds the sign-in form for one portal and sends its credentials to the auth controller. The
 * controller's loading flag is the only lock: updateLoading() mirrors it onto the controls, and
 * the actions test it again before doing anything. A failed sign-in ends in the error panel, while
 * a failed session restore has its own line at the bottom of the form. Switching the portal only
 * clears the choice in the shared portal controller.
 */
#include "features/auth/presentation/login_page.h"

#include "core/async/guarded.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/login_portal_controller.h"
#include "features/auth/domain/sign_in_messages.h"
#include "features/auth/presentation/error_panel.h"
#include "features/auth/presentation/forgot_password_page.h"
#include "features/auth/presentation/password_fields.h"
#include "features/auth/presentation/portal_badge.h"
#include "features/auth/presentation/service_host_caption.h"
#include "shared/forms/input_rules.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/centered_scroll_page.h"
#include "shared/widgets/custom_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/screen_stack.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

namespace {

// A thin rule in the muted colour.
class Rule final : public QWidget {
public:
    explicit Rule(QWidget* parent)
        : QWidget(parent)
    {
        // One pixel high but free to grow sideways, so two rules in a row share the space left
        // over by the word between them.
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The colour is looked up at each paint, so the rule needs no handling of theme changes.
        QPainter(this).fillRect(rect(), withOpacity(velmoraTokens(this).textMuted, 0.3));
    }
};

// A thin line with a word in its middle ("veya").
class WordSeparator final : public QWidget {
public:
    WordSeparator(const QString& word, QWidget* parent)
        : QWidget(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        row->addWidget(new Rule(this));
        row->addWidget(new TokenLabel(word, TokenLabel::Role::Muted, 12, QFont::DemiBold, this));
        row->addWidget(new Rule(this));
    }
};

} // namespace

LoginPage::LoginPage(AuthController& auth, AuthRepository& repository,
                     LoginPortalController& portalState, LoginPortal portal, bool restoreFailed,
                     const QUrl& serviceAddress, QWidget* parent)
    : QWidget(parent)
    , m_auth(auth)
    , m_repository(repository)
    , m_portalState(portalState)
    , m_portal(portal)
{
    setObjectName(u"loginPage"_s);
    const auto& info = loginPortalInfo(portal);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new BrandLogo(BrandLogoKind::Wordmark, 78, {}, form), 0, Qt::AlignHCenter);
    column->addSpacing(18);
    // The badge and the button at the bottom of the form are two ways to the same switchPortal().
    m_badge = new PortalBadge(portal, form);
    connect(m_badge, &PortalBadge::clicked, this, &LoginPage::switchPortal);
    column->addWidget(m_badge, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    auto* audience =
        new TokenLabel(info.audience, TokenLabel::Role::Muted, 13, QFont::Normal, form);
    audience->setAlignment(Qt::AlignCenter);
    audience->setWordWrap(true);
    column->addWidget(audience);
    column->addSpacing(24);

    m_email = new AppTextField({.kind = AppInputKind::Email,
                                .label = u"E-posta"_s,
                                .prefixIcon = u"mail"_s,
                                .required = true},
                               form);
    m_email->setObjectName(u"emailField"_s);
    column->addWidget(m_email);
    column->addSpacing(14);
    m_password = new AppTextField({.kind = AppInputKind::Text,
                                   .label = u"Şifre"_s,
                                   .prefixIcon = u"lock"_s,
                                   .obscureText = true,
                                   .validator = [](const QString& text) -> std::optional<QString> {
                                       // Five characters fail and six pass. This is checked before
                                       // a request is made, so a password that is too short never
                                       // reaches the controller from here.
                                       if (text.size() < 6)
                                           return kShortPasswordMessage.toString();
                                       return std::nullopt;
                                   }},
                                  form);
    m_password->setObjectName(u"passwordField"_s);
    // The field is both the owner of the eye button and the only field it switches.
    addPasswordVisibilityToggle(m_password, {m_password});
    column->addWidget(m_password);
    column->addSpacing(4);
    m_forgot = new TextButton(u"Şifremi unuttum"_s, TextButton::Tone::Muted, form);
    m_forgot->setObjectName(u"forgotPasswordButton"_s);
    connect(m_forgot, &TextButton::clicked, this, &LoginPage::openPasswordReset);
    column->addWidget(m_forgot, 0, Qt::AlignRight);
    column->addSpacing(8);
    m_error = new ErrorPanel(form);
    column->addWidget(m_error);
    column->addSpacing(12);
    m_signIn = new CustomButton(
        u"Giriş Yap"_s, [this] { submit(); }, false, form);
    m_signIn->setObjectName(u"signInButton"_s);
    column->addWidget(m_signIn);
    column->addSpacing(18);
    column->addWidget(new WordSeparator(u"veya"_s, form));
    column->addSpacing(18);
    m_switchPortal = new ActionButton(
        u"Panel değiştir"_s, [this] { switchPortal(); }, form);
    m_switchPortal->setObjectName(u"switchPortalButton"_s);
    m_switchPortal->setIconName(u"swap_horiz"_s);
    m_switchPortal->setExpand(true);
    m_switchPortal->setMinimumHeight(44);
    column->addWidget(m_switchPortal);
    column->addSpacing(16);
    column->addWidget(makeServiceHostCaption(serviceAddress, form));
    // Must be set before setRestoreFailed(), which adds its label to the end of this column, below
    // the host caption.
    m_column = column;
    setRestoreFailed(restoreFailed);

    auto* surface = new GlassSurface(34, 24);
    surface->setContent(form);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CenteredScrollPage(surface, kMaxWidth, 24, this));

    connect(m_email, &AppTextField::submitted, this, &LoginPage::submit);
    connect(m_password, &AppTextField::submitted, this, &LoginPage::submit);
    connect(&m_auth, &AuthController::stateChanged, this, &LoginPage::updateLoading);
    // stateChanged reports only later changes, so a load already running when the page is built
    // has to be picked up here.
    updateLoading();
    // Runs from the event loop, once the constructor has finished and the page can be placed in
    // its window.
    QTimer::singleShot(0, this, [this] { m_email->setFocusToEditor(); });
}

// The label is made on the first failure and reused afterwards: true creates and shows it, a
// following false hides it, and the next true shows the same one. A false before any failure does
// nothing.
void LoginPage::setRestoreFailed(bool failed)
{
    if (failed && !m_restoreError) {
        // The column was installed on the form, so its parent widget is the form, which then owns
        // the label.
        m_restoreError = new TokenLabel(kRestoreFailedMessage.toString(), TokenLabel::Role::Error,
                                        13, QFont::DemiBold, m_column->parentWidget());
        m_restoreError->setObjectName(u"restoreError"_s);
        m_restoreError->setAlignment(Qt::AlignCenter);
        m_restoreError->setWordWrap(true);
        m_restoreError->setContentsMargins(0, 10, 0, 0);
        m_column->addWidget(m_restoreError);
    }
    if (m_restoreError)
        m_restoreError->setVisible(failed);
}

void LoginPage::updateLoading()
{
    // The flag belongs to the controller, so a load started outside this page locks the controls
    // too.
    const bool loading = m_auth.isLoading();
    m_signIn->setLoading(loading);
    m_forgot->setEnabled(!loading);
    m_switchPortal->setEnabled(!loading);
    m_badge->setSwitchable(!loading);
}

// Leaves this page as it is: m_portal is fixed at construction, and only the shared controller's
// choice is dropped.
void LoginPage::switchPortal()
{
    if (!m_auth.isLoading())
        m_portalState.clear();
}

void LoginPage::openPasswordReset()
{
    if (m_auth.isLoading())
        return;
    // The reset page is created without a parent and only once a stack is found to take it, so
    // none is left without an owner. The address goes along as typed; the reset page trims it.
    if (auto* stack = ScreenStack::of(this))
        stack->push(new ForgotPasswordPage(m_repository, m_email->text()));
}

void LoginPage::submit()
{
    // The Return key in either field calls this directly, so a disabled or loading button alone
    // would not stop a second sign-in.
    if (m_auth.isLoading())
        return;
    // Both fields show their messages before anything is sent.
    const bool emailValid = !m_email->validate().has_value();
    // Stored on its own line because a single && expression would skip the password check when the
    // address is wrong, and its message would not show.
    const bool passwordValid = !m_password->validate().has_value();
    if (!emailValid || !passwordValid)
        return;
    // focusWidget() is null when no child has had the focus, hence the test.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Cleared only after the fields pass, so a typing mistake leaves the last sign-in failure
    // readable.
    m_error->clear();
    // Only the address is normalised; the password is sent exactly as typed.
    whenDone(
        m_auth.login(InputRules::normalizeEmail(m_email->text()), m_password->text(), m_portal),
        this,
        [this](std::exception_ptr failure) {
            // A failed sign-in arrives here as an ordinary result, and a null pointer means
            // success, which has nothing to show on this page.
            if (failure)
                m_error->setMessage(loginFailureMessage(failure));
        },
        [](std::exception_ptr) {});
}

} // namespace velmora

#include "moc_login_page.cpp"
