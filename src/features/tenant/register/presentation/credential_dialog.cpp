/*
 * Shows a newly issued password in a modal dialog, lets the user copy it, and clears it when the
 * panel is destroyed. showCredentialDialog moves the password into a CredentialPanel, which
 * becomes the dialog's body and also supplies its only action button. The panel keeps the string
 * as a member because the label displays it and copy() needs it later. The returned future carries
 * no result, it only tells that the dialog has ended.
 */
#include "features/tenant/register/presentation/credential_dialog.h"

#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_modal_section.h"
#include "shared/widgets/secret_clipboard.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The password as large, heavy, widely spaced text that can be selected.
class CredentialPanel::PasswordLabel final : public QLabel {
public:
    explicit PasswordLabel(QWidget* parent)
        : QLabel(parent)
    {
        setObjectName(u"temporaryPassword"_s);
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QFont large = fontWithPixelSize(font(), 28, QFont::Black);
        large.setLetterSpacing(QFont::AbsoluteSpacing, 3);
        large.setStyleHint(QFont::Monospace);
        setFont(large);
        // The large, widely spaced letters can exceed the panel's width, so a long password wraps.
        setWordWrap(true);
    }
};

CredentialPanel::CredentialPanel(QString temporaryPassword, TimerFactory* clipboardTimers,
                                 QWidget* parent)
    : QWidget(parent)
    , m_password(std::move(temporaryPassword))
    , m_clipboardTimers(clipboardTimers)
{
    setObjectName(u"credentialPanel"_s);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_label = new PasswordLabel(body);
    m_label->setText(m_password);
    row->addWidget(m_label, 1);
    auto* copyButton = new TextButton({}, TextButton::Tone::Accent, body);
    copyButton->setObjectName(u"copyPassword"_s);
    copyButton->setIconName(u"content_copy"_s);
    copyButton->setToolTip(u"Kopyala"_s);
    copyButton->setAccessibleName(u"Kopyala"_s);
    connect(copyButton, &TextButton::clicked, this, &CredentialPanel::copy);
    row->addWidget(copyButton, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AppModalSection(
        u"key"_s, u"Tek kullanımlık geçici şifre"_s,
        u"Bu bilgi daha sonra tekrar gösterilmez; güvenli kanaldan kişiye iletin."_s, body, this));

    m_done = new AppButton(u"Bilgiyi teslim aldım"_s, {}, u"check"_s);
    m_done->setObjectName(u"credentialDone"_s);
    // The button is made without a parent, since it goes to the dialog as an action through
    // doneButton() and does not sit in this panel's layout.
    m_done->setOnPressed([this] { AppModal::close(m_done, true); });
}

// The label is emptied first because QString shares its buffer between copies. While another
// string still shares it, fill() would detach and overwrite a new copy, so in that case the member
// only lets go of its reference. Once it is the sole holder, the characters themselves are
// overwritten with zeros.
CredentialPanel::~CredentialPanel()
{
    // Overwritten in place where this panel holds the only copy.
    m_label->clear();
    if (!m_password.isDetached())
        m_password.clear();
    else
        m_password.fill(u'\0');
}

void CredentialPanel::copy()
{
    // Goes through the secret clipboard helper and not QClipboard directly; the timer factory
    // passed in the constructor is used here for the later removal.
    copySecretToClipboard(m_password, m_clipboardTimers);
    showSnackBar(this, u"Geçici şifre kopyalandı."_s, {.kind = SnackBarKind::Success});
}

QFuture<void> showCredentialDialog(QWidget* context, const QString& fullName,
                                   QString temporaryPassword, TimerFactory* clipboardTimers)
{
    auto* panel = new CredentialPanel(std::move(temporaryPassword), clipboardTimers);
    // With no close button and dismissal switched off, the user has to confirm receipt, as the
    // password is not shown again. The continuation drops the dialog's optional result.
    return AppModal::show<bool>(
               context,
               {.icon = u"key"_s,
                .title = u"Geçici giriş bilgisi hazır"_s,
                .subtitle = fullName + u" ilk girişte kendi kalıcı şifresini belirlemelidir."_s,
                .body = panel,
                .actions = {panel->doneButton()},
                .maxWidth = 560,
                .closeButton = false,
                .dismissible = false})
        .then([](std::optional<bool>) {});
}

} // namespace velmora

#include "moc_credential_dialog.cpp"
