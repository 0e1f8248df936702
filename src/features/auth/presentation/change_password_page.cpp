/*
 * Shows the activation form, where the user sets a permanent password and accepts the legal texts.
 * The documents load when the page is built; their arrival creates the consent boxes and enables
 * the button. A required box can be ticked only after its document has been opened and closed.
 * submit() checks documents, fields and consents, then hands over to AuthController, whose
 * stateChanged drives the button's loading look. Problems found on the page appear in the error
 * line, a failed activation in a snack bar.
 */
#include "features/auth/presentation/change_password_page.h"

#include "core/async/guarded.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/sign_in_messages.h"
#include "features/auth/presentation/legal_choice.h"
#include "features/auth/presentation/password_fields.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/centered_scroll_page.h"
#include "shared/widgets/check_row.h"
#include "shared/widgets/custom_button.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/token_label.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

ChangePasswordPage::ChangePasswordPage(AuthController& auth, AuthRepository& repository,
                                       QWidget* parent)
    : QWidget(parent)
    , m_auth(auth)
    , m_repository(repository)
    , m_documentsLoad(
          this, [this] { showDocumentsLoad(); },
          [](const std::exception_ptr&) { return kLoadFailed.toString(); })
{
    setObjectName(u"changePasswordPage"_s);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new MaterialIconView(u"verified_user"_s, 52, TokenLabel::Role::Accent, form),
                      0, Qt::AlignHCenter);
    column->addSpacing(14);
    auto* heading = new TokenLabel(u"Hesabını güvenle etkinleştir"_s, TokenLabel::Role::Primary, 24,
                                   QFont::Black, form);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    column->addWidget(heading);
    column->addSpacing(8);
    auto* line = new TokenLabel(
        u"Geçici giriş doğrulandı. Kalıcı şifreni belirle ve Velmora kullanım metinlerini incele."_s,
        TokenLabel::Role::Muted, 14, QFont::Normal, form);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    column->addWidget(line);
    column->addSpacing(24);

    const auto fields = makeNewPasswordFields(form);
    m_password = fields.password;
    m_repeat = fields.repeat;
    m_password->setObjectName(u"newPasswordField"_s);
    m_repeat->setObjectName(u"repeatPasswordField"_s);
    column->addWidget(m_password);
    column->addSpacing(14);
    column->addWidget(m_repeat);
    column->addSpacing(20);

    m_progress = new IndeterminateBar(QSize(260, 4), form);
    column->addWidget(m_progress, 0, Qt::AlignHCenter);
    // Stays empty until the documents arrive; showDocuments() then fills it, and its place between
    // the progress bar and the error line is already fixed.
    m_choices = new QVBoxLayout;
    m_choices->setSpacing(14);
    column->addLayout(m_choices);
    column->addSpacing(12);
    m_error = new TokenLabel(QString(), TokenLabel::Role::Error, 13, QFont::DemiBold, form);
    m_error->setObjectName(u"activationError"_s);
    m_error->setWordWrap(true);
    m_error->hide();
    column->addWidget(m_error);
    column->addSpacing(16);
    m_submit = new CustomButton(
        u"Şifremi Kaydet ve Hesabı Etkinleştir"_s, [this] { submit(); }, false, form);
    m_submit->setObjectName(u"activateButton"_s);
    column->addWidget(m_submit);

    // Submitting from a field bypasses the button and its disabled state, which is why submit()
    // repeats the loading and document checks itself.
    connect(m_password, &AppTextField::submitted, this, &ChangePasswordPage::submit);
    connect(m_repeat, &AppTextField::submitted, this, &ChangePasswordPage::submit);
    connect(&m_auth, &AuthController::stateChanged, this, &ChangePasswordPage::updateButton);

    auto* surface = new GlassSurface(34, 24);
    surface->setContent(form);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CenteredScrollPage(surface, kMaxWidth, 24, this));
    // No documents are held yet, so this leaves the button disabled. The load starts only after
    // it, because showDocumentsLoad() uses the progress bar, error line and button created above.
    updateButton();
    m_documentsLoad.start(m_repository.onboardingDocuments());
    // Deferred to the event loop so that the constructor has returned before the focus is set;
    // with the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { m_password->setFocusToEditor(); });
}

void ChangePasswordPage::showDocumentsLoad()
{
    m_progress->setVisible(m_documentsLoad.isLoading());
    if (m_documentsLoad.error())
        setError(*m_documentsLoad.error());
    // The empty check makes this a one-time step: once documents are held, a further notification
    // does not add a second set of boxes.
    if (m_documentsLoad.hasLoaded() && m_documents.isEmpty())
        showDocuments();
    updateButton();
}

void ChangePasswordPage::showDocuments()
{
    m_documents = m_documentsLoad.value().documents;
    // An empty list creates no boxes, not even the marketing one, and leaves the button disabled.
    if (!m_documents.isEmpty()) {
        // A required document the service did not send gets no box; activation then explains.
        for (const auto type : {kTerms, kPrivacy}) {
            const auto found = document(type);
            if (!found)
                continue;
            auto* choice = new LegalChoice(found->actionLabel, this);
            choice->setObjectName(type == kTerms ? u"termsChoice"_s : u"privacyChoice"_s);
            // The box only asks for a change; chooseRequired() decides whether it takes effect and
            // sets the box accordingly.
            connect(choice, &LegalChoice::changeRequested, this,
                    [this, type](bool checked) { chooseRequired(type, checked); });
            connect(choice, &LegalChoice::openRequested, this,
                    [this, type] { showDocument(type); });
            m_choices->addWidget(choice);
            (type == kTerms ? m_termsChoice : m_privacyChoice) = choice;
        }
        auto* marketing = new QWidget(this);
        auto* marketingColumn = new QVBoxLayout(marketing);
        marketingColumn->setContentsMargins(0, 0, 0, 0);
        marketingColumn->setSpacing(2);
        auto* marketingRow = new CheckRow(m_documentsLoad.value().marketingConsentLabel, marketing);
        // The choice is not copied anywhere: submit() reads the box itself. It stays out of the
        // required checks there.
        m_marketing = marketingRow->box();
        m_marketing->setObjectName(u"marketingBox"_s);
        marketingColumn->addWidget(marketingRow);
        auto* note = new TokenLabel(u"Bu seçim hesabı kullanmak için zorunlu değildir."_s,
                                    TokenLabel::Role::Muted, 12, QFont::Normal, marketing);
        note->setContentsMargins(30, 0, 0, 0);
        marketingColumn->addWidget(note);
        m_choices->addWidget(marketing);
    }
    updateButton();
}

// When a type is listed twice, the first entry wins, so the text shown and the version submitted
// come from the same document. The caller gets a copy.
std::optional<OnboardingDocument> ChangePasswordPage::document(QStringView type) const
{
    for (const OnboardingDocument& document : m_documents) {
        if (document.documentType == type)
            return document;
    }
    return std::nullopt;
}

void ChangePasswordPage::chooseRequired(QStringView type, bool checked)
{
    // Ticking an unread document opens it instead and leaves the consent unset. For the terms, the
    // first tick shows the text, closing it records the type in m_opened, and a second tick sets
    // m_termsAccepted. Unticking needs no such step.
    if (checked && !m_opened.contains(type.toString())) {
        showDocument(type);
        return;
    }
    // The flag and the box are changed together, because submit() trusts the flags and never reads
    // these two boxes.
    if (type == kTerms) {
        m_termsAccepted = checked;
        m_termsChoice->setChecked(checked);
    } else {
        m_privacyAcknowledged = checked;
        m_privacyChoice->setChecked(checked);
    }
}

void ChangePasswordPage::showDocument(QStringView type)
{
    const auto found = document(type);
    if (!found)
        return;
    auto* body = new QLabel;
    body->setObjectName(u"documentContent"_s);
    body->setWordWrap(true);
    // Plain before the text arrives: the document is the service's text, never markup.
    body->setTextFormat(Qt::PlainText);
    body->setText(found->content);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* close = new CustomButton(u"Kapat"_s, {}, false);
    close->setObjectName(u"documentCloseButton"_s);
    // Set after construction because the callback needs the button's own pointer to find the
    // dialog to dismiss.
    close->setOnPressed([close] { AppModal::dismiss(close); });
    // An owned copy, since a QStringView does not keep its text alive and the callbacks run after
    // this method has returned.
    const QString typeText = type.toString();
    // The document counts as opened when the dialog ends, not when it appears, and however it
    // ends: the result is ignored, and a failure records it as well so that the user is not kept
    // from ticking the box.
    whenDone(
        AppModal::show<bool>(this, {.icon = type == kTerms ? u"gavel"_s : u"privacy_tip"_s,
                                    .title = found->title,
                                    .subtitle = u"Sürüm "_s + found->version,
                                    .body = body,
                                    .actions = {close},
                                    .maxWidth = 760}),
        this, [this, typeText](std::optional<bool>) { m_opened.insert(typeText); },
        [this, typeText](std::exception_ptr) { m_opened.insert(typeText); });
}

void ChangePasswordPage::submit()
{
    // Ignores a second submit while a request is running, and any submit before there are
    // documents to accept.
    if (m_auth.isLoading() || m_documentsLoad.isLoading() || m_documents.isEmpty())
        return;
    // Both results are taken before the test, so an invalid password does not keep the second
    // field from being validated.
    const bool passwordValid = !m_password->validate().has_value();
    const bool repeatValid = !m_repeat->validate().has_value();
    if (!passwordValid || !repeatValid)
        return;
    // Both are needed for their versions. If the service sent only the terms, there is no privacy
    // box to tick, so this message has to come before the one about missing consents.
    const auto terms = document(kTerms);
    const auto privacy = document(kPrivacy);
    if (!terms || !privacy) {
        setError(kMissingDocuments.toString());
        return;
    }
    if (!m_termsAccepted || !m_privacyAcknowledged) {
        setError(kConsentsMissing.toString());
        return;
    }
    // Removes the message of an earlier attempt before the new request starts.
    setError(QString());
    // The privacy pair comes before the terms pair. The flags share one type and the versions
    // another, so swapping them would compile and record consent to the wrong version.
    whenDone(
        m_auth.changePassword(m_password->text(), m_marketing && m_marketing->isChecked(),
                              m_privacyAcknowledged, privacy->version, m_termsAccepted,
                              terms->version),
        this,
        [this](std::exception_ptr failure) {
            // A null pointer means success and needs nothing here, as the controller has already
            // stored the new session and emitted stateChanged.
            if (failure) {
                showSnackBar(this, activationFailureMessage(failure),
                             {.kind = SnackBarKind::Error});
            }
        },
        [](std::exception_ptr) {});
}

void ChangePasswordPage::setError(const QString& text)
{
    // An empty text hides the line, which is how callers clear it.
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

void ChangePasswordPage::updateButton()
{
    // Two separate conditions: the documents decide whether the button is enabled, the session
    // state whether it shows loading. Both signals lead here, so either may change first.
    m_submit->setEnabled(!m_documentsLoad.isLoading() && !m_documents.isEmpty());
    m_submit->setLoading(m_auth.isLoading());
}

} // namespace velmora

#include "moc_change_password_page.cpp"
