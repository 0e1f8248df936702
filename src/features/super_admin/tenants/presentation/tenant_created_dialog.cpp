#include "features/super_admin/tenants/presentation/tenant_created_dialog.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/secret_clipboard.h"
#include "shared/widgets/token_label.h"

#include <memory>
#include <QBoxLayout>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

TokenLabel* tenantCreatedLabel(const QString& text, TokenLabel::Role role, qreal size,
                               QFont::Weight weight, const QString& name)
{
    auto* label = new TokenLabel(text, role, size, weight);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setObjectName(name);
    return label;
}

} // namespace

QFuture<bool> showTenantCreatedDialog(QWidget* context, const PageContext& pages,
                                      const TenantCreationResult& result)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(tenantCreatedLabel(
        result.tenant.name + u" ("_s + console_labels::label(result.tenant.serviceType)
            + u") sisteme başarıyla kaydedildi."_s,
        TokenLabel::Role::Secondary, 14, QFont::Normal, u"tenantCreatedText"_s));

    auto* box = new QFrame;
    box->setObjectName(u"tenantCreatedBox"_s);
    console_palette::keepStyled(box, [](const VelmoraTokens& tokens) {
        return u"QFrame#tenantCreatedBox { border: 1px solid %1; border-radius: 12px; }"_s.arg(
            tokens.glassBorder.name(QColor::HexArgb));
    });
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(14, 12, 14, 12);
    boxLayout->addWidget(tenantCreatedLabel(u"YETKİLİ GİRİŞ BİLGİLERİ"_s, TokenLabel::Role::Muted,
                                            11, QFont::Bold, u"tenantCreatedHeading"_s));
    auto* user =
        tenantCreatedLabel(u"Kullanıcı Adı: "_s + result.ownerEmail, TokenLabel::Role::Primary, 14,
                           QFont::Normal, u"tenantCreatedUser"_s);
    user->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxLayout->addWidget(user);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(tenantCreatedLabel(u"Geçici Parola: "_s, TokenLabel::Role::Primary, 14,
                                              QFont::Normal, u"tenantCreatedPasswordCaption"_s));
    auto* password = tenantCreatedLabel(result.temporaryPassword, TokenLabel::Role::Error, 15,
                                        QFont::Bold, u"tenantCreatedPassword"_s);
    password->setWordWrap(false);
    password->setTextInteractionFlags(Qt::TextSelectableByMouse);
    passwordRow->addWidget(password, 1);
    // The copy holds the only other trace of the password: shared, so "Tamam" can wipe it.
    auto login = std::make_shared<QString>(u"Kullanıcı Adı: "_s + result.ownerEmail
                                           + u"\nGeçici Parola: "_s + result.temporaryPassword);
    auto* copy = new ActionButton({}, [login, pages] {
        copySecretToClipboard(*login, &pages.timers());
        pages.showSnack(u"Giriş bilgileri panoya kopyalandı!"_s, {.durationMs = 2000});
    });
    copy->setObjectName(u"tenantCreatedCopy"_s);
    copy->setIconName(u"content_copy"_s);
    copy->setLook(ActionButton::Look::Text);
    copy->setToolTip(u"Bilgileri kopyala"_s);
    copy->setAccessibleName(u"Bilgileri kopyala"_s);
    passwordRow->addWidget(copy);
    boxLayout->addLayout(passwordRow);
    layout->addWidget(box);

    auto* note = tenantCreatedLabel(
        u"Yetkili bu bilgilerle Yönetim Paneli'ne ilk giriş yaptığında, sistem güvenlik gereği yeni parola belirlemesini zorunlu tutacaktır."_s,
        TokenLabel::Role::Primary, 12, QFont::Normal, u"tenantCreatedNote"_s);
    console_palette::keepStyled(note, [](const VelmoraTokens& tokens) {
        const QColor amber = QColor::fromRgba(console_palette::kAmber);
        return u"color: %1;"_s.arg(tokens.isDark() ? amber.name() : amber.darker(160).name());
    });
    layout->addWidget(note);

    auto* done = new ActionButton(u"Tamam"_s);
    done->setObjectName(u"tenantCreatedDone"_s);
    done->setOnPressed([done, login, password] {
        login->fill(u' ');
        login->clear();
        password->clear();
        AppModal::close(done, true);
    });
    return AppModal::show<bool>(context, {.icon = u"check_circle"_s,
                                          .title = u"Yönetim Şirketi Başarıyla Oluşturuldu"_s,
                                          .body = body,
                                          .actions = {done},
                                          .maxWidth = 560,
                                          .closeButton = false,
                                          .barrierDismissible = false,
                                          .escapeAllowed = [] { return false; }})
        .then([](std::optional<bool> closed) { return closed.value_or(false); });
}

} // namespace velmora
