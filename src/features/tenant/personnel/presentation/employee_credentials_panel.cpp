/*
 * Builds the dialog body that shows a new employee's login name and temporary password, and opens
 * it in a modal. showEmployeeCredentials moves the password into a panel, which keeps it in
 * m_password and draws it through m_label. The copy button reads m_password, while the done button
 * is made by the panel but placed by the modal as its action. Label and member share the same
 * string data, so the destructor has to release the label's share before it can overwrite the
 * characters.
 */
#include "features/tenant/personnel/presentation/employee_credentials_panel.h"

#include "shared/theme/hues.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/secret_clipboard.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Amber that keeps 4.5:1 on the dialog in either theme.
QColor employeeCredentialsAmber(const QWidget* context)
{
    // The theme is told from its text colour: light text means a dark surface. Text of lightness
    // 1.0 gives the lighter kOchre400, text of lightness 0.0 the darker kOchre800.
    const bool dark = velmoraTokens(context).textPrimary.lightnessF() > 0.5;
    return QColor::fromRgb(dark ? hues::kOchre400 : hues::kOchre800);
}

// Whom the login is for: the name, or the e-mail of an employee saved without one.
QString employeeCredentialsWho(const EmployeeModel& employee)
{
    const QString name = employee.fullName.trimmed();
    if (!name.isEmpty())
        return name;
    const QString email = employee.email.value_or(QString()).trimmed();
    return email.isEmpty() ? u"Personel"_s : email;
}

} // namespace

EmployeeCredentialsPanel::EmployeeCredentialsPanel(const EmployeeModel& employee,
                                                   QString temporaryPassword,
                                                   TimerFactory* clipboardTimers, QWidget* parent)
    : QWidget(parent)
    , m_password(std::move(temporaryPassword))
    , m_clipboardTimers(clipboardTimers)
{
    setObjectName(u"employeeCredentials"_s);
    auto* box = new QFrame(this);
    box->setObjectName(u"employeeCredentialsBox"_s);
    box->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);

    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(new MaterialIconView(u"info_outline"_s, 18, TokenLabel::Role::Accent, box),
                       0, Qt::AlignTop);
    infoRow->addWidget(
        makeTokenLabel(u"Personel Yönetim Girişi (Tenant) üzerinden giriş yapabilir."_s,
                       {.role = TokenLabel::Role::Secondary, .wrap = true}, box),
        1);
    column->addLayout(infoRow);
    column->addWidget(new FrameDivider(box));

    column->addWidget(makeTokenLabel(
        u"Kullanıcı Adı (E-posta):"_s,
        {.role = TokenLabel::Role::Muted, .weight = QFont::DemiBold, .wrap = true}, box));
    const QString email = employee.email.value_or(QString()).trimmed();
    // The dash stands in for a missing or blank e-mail, so the row under the heading is not left
    // empty.
    auto* user = makeTokenLabel(
        email.isEmpty() ? u"—"_s : email,
        {.role = TokenLabel::Role::Primary, .weight = QFont::DemiBold, .wrap = true}, box);
    user->setObjectName(u"employeeLoginName"_s);
    user->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(user);

    column->addWidget(makeTokenLabel(
        u"Atanan Geçici Şifre:"_s,
        {.role = TokenLabel::Role::Muted, .weight = QFont::DemiBold, .wrap = true}, box));
    auto* passwordRow = new QHBoxLayout;
    m_label = new QLabel(box);
    m_label->setObjectName(u"employeeTemporaryPassword"_s);
    // Plain text stops QLabel from guessing the format: a password with characters such as < or &
    // could otherwise be taken for rich text and shown differently from what must be typed.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = m_label->font();
    mono.setFamily(u"monospace"_s);
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(20);
    mono.setWeight(QFont::Black);
    m_label->setFont(mono);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, employeeCredentialsAmber(this));
    m_label->setPalette(palette);
    m_label->setText(m_password);
    // The stretch gives the password all spare width and keeps the copy button at the end of the
    // row.
    passwordRow->addWidget(m_label, 1);
    auto* copyButton = new TextButton({}, TextButton::Tone::Accent, box);
    copyButton->setObjectName(u"copyEmployeePassword"_s);
    copyButton->setIconName(u"content_copy"_s);
    copyButton->setToolTip(u"Şifreyi Kopyala"_s);
    copyButton->setAccessibleName(u"Şifreyi Kopyala"_s);
    connect(copyButton, &TextButton::clicked, this, &EmployeeCredentialsPanel::copy);
    passwordRow->addWidget(copyButton, 0, Qt::AlignVCenter);
    column->addLayout(passwordRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(box);
    layout->addWidget(makeTokenLabel(
        u"Bu geçici şifre güvenlik nedeniyle yalnızca şimdi gösterilir. Personel ilk girişinde "
        u"kendisine ait kalıcı şifreyi belirler; yönetici bu şifreyi göremez."_s,
        {.role = TokenLabel::Role::Secondary, .wrap = true}, this));

    // The button is in none of this panel's layouts; showEmployeeCredentials passes it to the
    // modal through doneButton(). The handler runs on a press, when the button already sits in the
    // dialog, and closes the modal that holds it.
    m_done = new AppButton(u"Tamam"_s, {}, u"check"_s);
    m_done->setObjectName(u"employeeCredentialsDone"_s);
    m_done->setOnPressed([this] { AppModal::close(m_done, true); });
}

// The order matters: QString shares its data between copies, so the label has to let go of the
// text before isDetached() can find m_password to be the only holder.
EmployeeCredentialsPanel::~EmployeeCredentialsPanel()
{
    // Overwritten in place where this panel holds the only copy.
    m_label->clear();
    // While another copy still shares the data, fill() would first detach and then blank only a
    // fresh duplicate, so the panel just drops its share. With a single holder, fill() writes
    // zeros over the very buffer that held the password.
    if (!m_password.isDetached())
        m_password.clear();
    else
        m_password.fill(u'\0');
}

void EmployeeCredentialsPanel::copy()
{
    // The member is copied rather than the label's text or selection, so the clipboard gets the
    // whole password even if only a part of it is selected.
    copySecretToClipboard(m_password, m_clipboardTimers);
    showSnackBar(this, u"Geçici şifre panoya kopyalandı."_s,
                 {.kind = SnackBarKind::Success, .durationMs = 4000});
}

QFuture<void> showEmployeeCredentials(QWidget* context, const EmployeeModel& employee,
                                      QString temporaryPassword, TimerFactory* clipboardTimers)
{
    // Made without a parent, since it goes to the modal as its body. The password is moved, so
    // this function's own parameter does not keep a share that would prevent the overwrite in the
    // destructor.
    auto* panel =
        new EmployeeCredentialsPanel(employee, std::move(temporaryPassword), clipboardTimers);
    // The modal answers with an optional bool, but the continuation discards it: pressing the
    // button and leaving the dialog in another way both simply finish the returned future.
    return AppModal::show<bool>(
               context, {.icon = u"key"_s,
                         .title = u"Personel Giriş Bilgileri Oluşturuldu"_s,
                         .subtitle = employeeCredentialsWho(employee)
                                     + u" için sisteme giriş hesabı ve geçici parola tanımlandı."_s,
                         .body = panel,
                         .actions = {panel->doneButton()},
                         .maxWidth = 520})
        .then([](std::optional<bool>) {});
}

} // namespace velmora

#include "moc_employee_credentials_panel.cpp"
