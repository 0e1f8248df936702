/*
 * Shows a freshly made temporary password in a modal dialog, with a copy button and a single
 * closing button. The view owns the password string and shares it with its label; the copy button
 * reads the owned string, while closing overwrites and empties it before the modal ends. The
 * destructor repeats that wipe for a view that goes away without its button being pressed. The
 * caller gets a future that tells only that the dialog has ended.
 */
#include "features/tenant/team/presentation/temporary_password_dialog.h"

#include "features/tenant/team/presentation/team_tone.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/secret_clipboard.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// Takes the password by value and moves it into the member, so a caller that moves its own string
// in leaves no second holder behind. The wipe depends on few strings sharing this buffer.
TemporaryPasswordView::TemporaryPasswordView(const PageContext& context, QString password,
                                             const QString& fullName, const QString& email,
                                             QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_password(std::move(password))
{
    setObjectName(u"temporary_password_dialog"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto* intro = new TokenLabel(
        fullName + u" ("_s + email + u") için üretilen tek kullanımlık geçici parola aşağıdadır:"_s,
        TokenLabel::Role::Secondary, 14, QFont::Normal, this);
    intro->setObjectName(u"temporaryPasswordIntro"_s);
    // Name and email are data: with QLabel's automatic format detection, a name that contains tags
    // could be drawn as rich text.
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto* box = new QFrame(this);
    box->setObjectName(u"temporaryPasswordBox"_s);
    // The shade is looked up once and written into the style sheet as fixed text; nothing here
    // renews it if the theme changes while the view is open.
    const QColor amber = teamToneColor(this, TeamTone::Amber);
    // The selector names the box because QLabel is itself a QFrame: a bare QFrame rule would draw
    // the border around the password label as well. HexArgb keeps the alpha channel, which the
    // default colour name drops and the faint fill needs.
    box->setStyleSheet(u"QFrame#temporaryPasswordBox { border: 1px solid %1; border-radius: 14px;"
                       u" background: %2; }"_s.arg(amber.name(QColor::HexArgb),
                                                   withOpacity(amber, 0.10).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(18, 14, 10, 14);
    m_passwordLabel = new QLabel(m_password, box);
    m_passwordLabel->setObjectName(u"temporaryPassword"_s);
    // A password may contain characters such as < or &, and has to appear exactly as it must be
    // typed.
    m_passwordLabel->setTextFormat(Qt::PlainText);
    m_passwordLabel->setTextInteractionFlags(Qt::TextSelectableByMouse
                                             | Qt::TextSelectableByKeyboard);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(24);
    mono.setBold(true);
    mono.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    m_passwordLabel->setFont(mono);
    QPalette ink = m_passwordLabel->palette();
    ink.setColor(QPalette::WindowText, velmoraTokens(this).textPrimary);
    m_passwordLabel->setPalette(ink);
    // Read by its text, the password itself, as it is shown; what it is, as its description.
    m_passwordLabel->setAccessibleDescription(u"Geçici parola"_s);
    row->addWidget(m_passwordLabel, 1);
    m_copy = new TextButton(QString(), TextButton::Tone::Accent, box);
    m_copy->setObjectName(u"copy_temp_password_button"_s);
    m_copy->setIconName(u"content_copy"_s);
    m_copy->setToolTip(u"Parolayı Kopyala"_s);
    m_copy->setAccessibleName(u"Parolayı Kopyala"_s);
    // Copies from the member, not from the label, and hands over the page's timers for the later
    // clearing of the clipboard.
    connect(m_copy, &TextButton::clicked, this, [this] {
        copySecretToClipboard(m_password, &m_context.timers());
        m_context.showSnack(u"Geçici parola panoya kopyalandı!"_s, {.kind = SnackBarKind::Success});
    });
    row->addWidget(m_copy);
    column->addWidget(box);

    auto* info = new QHBoxLayout();
    info->setSpacing(8);
    info->addWidget(new MaterialIconView(u"info_outline"_s, 18, TokenLabel::Role::Muted, this), 0,
                    Qt::AlignTop);
    auto* note = new TokenLabel(u"Güvenlik gereği bu parola sistemde yalnızca bir defa "
                                u"görüntülenir. Kullanıcı ilk girişinde kendi kalıcı parolasını "
                                u"belirlemek zorundadır."_s,
                                TokenLabel::Role::Muted, 12, QFont::Normal, this);
    note->setWordWrap(true);
    info->addWidget(note, 1);
    column->addLayout(info);

    m_close = new AppButton(u"Anladım ve Kopyaladım"_s, {}, u"check"_s);
    m_close->setObjectName(u"close_temp_password_dialog_button"_s);
    // The button is created without a parent and goes to the modal as an action, so it is not a
    // child of the view. The guarded pointer turns a press after the view's end into a no-op.
    QPointer<TemporaryPasswordView> self(this);
    m_close->setOnPressed([self] {
        if (!self)
            return;
        // Wiping comes before closing, so the password does not linger for as long as the modal
        // takes to delete the view.
        self->wipe();
        AppModal::close(self->m_close, true);
    });
}

TemporaryPasswordView::~TemporaryPasswordView()
{
    // The label is still alive here, since QWidget deletes its children only after this body has
    // run. After a normal close this second call finds an empty string and changes nothing.
    wipe();
}

QString TemporaryPasswordView::shownPassword() const
{
    return m_passwordLabel->text();
}

void TemporaryPasswordView::wipe()
{
    // The label lets go of its share first, so the fill overwrites the one remaining buffer.
    m_passwordLabel->clear();
    if (!m_password.isEmpty()) {
        // fill() writes over the characters at their present length; clear() alone would release
        // the buffer with the password still in it.
        m_password.fill(QChar(u'\0'));
        m_password.clear();
    }
}

QFuture<void> showTemporaryPasswordDialog(QWidget* context, const PageContext& page,
                                          QString password, const QString& fullName,
                                          const QString& email)
{
    auto* view = new TemporaryPasswordView(page, std::move(password), fullName, email);
    // Every other way out is switched off, so the future ends through the view's button. Its true
    // result carries no information and is dropped.
    return AppModal::show<bool>(context, {.icon = u"key"_s,
                                          .title = u"Geçici Giriş Parolası"_s,
                                          .subtitle = {},
                                          .body = view,
                                          .actions = {view->closeButton()},
                                          .maxWidth = 520,
                                          .closeButton = false,
                                          .dismissible = false,
                                          .barrierDismissible = false,
                                          .escapeAllowed = [] { return false; }})
        .then([](std::optional<bool>) {});
}

} // namespace velmora

#include "moc_temporary_password_dialog.cpp"
