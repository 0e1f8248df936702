/*
 * Builds and opens the modal that shows a new company's owner login. Labels for the company, user
 * name and password are filled from the creation result and stacked in an unparented body widget,
 * which goes to AppModal with "Tamam" as its only action. The copy button and "Tamam" share one
 * string that holds the login text. "Tamam" wipes that string, empties the password label and
 * closes the modal with true, which becomes the value of the returned future.
 */
#include "features/super_admin/tenants/presentation/tenant_created_dialog.h"

#include "features/super_admin/tenants/domain/console_labels.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/secret_clipboard.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <memory>
#include <QBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

// The dialog stays open after this call returns, so nothing in it may refer back to the arguments:
// the labels are given their texts here, and the button callbacks capture pages and the login text
// by value.
QFuture<bool> showTenantCreatedDialog(QWidget* context, const PageContext& pages,
                                      const TenantCreationResult& result)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(makeTokenLabel(result.tenant.name + u" ("_s
                                         + console_labels::label(result.tenant.serviceType)
                                         + u") sisteme başarıyla kaydedildi."_s,
                                     {.role = TokenLabel::Role::Secondary,
                                      .size = 14,
                                      .weight = QFont::Normal,
                                      .wrap = true,
                                      .name = u"tenantCreatedText"_s}));

    // Outlined in the theme's border colour, read at each paint.
    auto* box = new TintBox([](const VelmoraTokens& tokens) {
        // Only the border follows the theme; the fill stays transparent, so the dialog's own
        // surface shows through.
        return TintBox::Tint{.fill = Qt::transparent, .border = tokens.glassBorder};
    });
    box->setObjectName(u"tenantCreatedBox"_s);
    auto* boxLayout = new QVBoxLayout(box);
    // The texts stay inset by the outline as well.
    boxLayout->setContentsMargins(15, 13, 15, 13);
    boxLayout->addWidget(
        makeTokenLabel(u"YETKİLİ GİRİŞ BİLGİLERİ"_s, {.role = TokenLabel::Role::Muted,
                                                      .size = 11,
                                                      .weight = QFont::Bold,
                                                      .wrap = true,
                                                      .name = u"tenantCreatedHeading"_s}));
    auto* user =
        makeTokenLabel(u"Kullanıcı Adı: "_s + result.ownerEmail, {.role = TokenLabel::Role::Primary,
                                                                  .size = 14,
                                                                  .weight = QFont::Normal,
                                                                  .wrap = true,
                                                                  .name = u"tenantCreatedUser"_s});
    // Selectable, so the address can also be marked and taken without the copy button, which
    // copies user name and password together.
    user->setTextInteractionFlags(Qt::TextSelectableByMouse);
    boxLayout->addWidget(user);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(
        makeTokenLabel(u"Geçici Parola: "_s, {.role = TokenLabel::Role::Primary,
                                              .size = 14,
                                              .weight = QFont::Normal,
                                              .wrap = true,
                                              .name = u"tenantCreatedPasswordCaption"_s}));
    auto* password = makeTokenLabel(result.temporaryPassword, {.role = TokenLabel::Role::Error,
                                                               .size = 15,
                                                               .weight = QFont::Bold,
                                                               .wrap = true,
                                                               .name = u"tenantCreatedPassword"_s});
    // Overrides the wrap set just above: a password broken over two lines could be read as two
    // parts or as holding a space.
    password->setWordWrap(false);
    password->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The stretch of 1 gives the password the spare width of the row and pushes the copy button to
    // its right end.
    passwordRow->addWidget(password, 1);
    // The copy holds the only other trace of the password: shared, so "Tamam" can wipe it.
    auto login = std::make_shared<QString>(u"Kullanıcı Adı: "_s + result.ownerEmail
                                           + u"\nGeçici Parola: "_s + result.temporaryPassword);
    // The button has an icon and no text, so the tooltip and the accessible name set below are
    // what tells a user, or a screen reader, what it does.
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

    auto* note = makeTokenLabel(
        u"Yetkili bu bilgilerle Yönetim Paneli'ne ilk giriş yaptığında, sistem güvenlik gereği yeni parola belirlemesini zorunlu tutacaktır."_s,
        {.role = TokenLabel::Role::Primary,
         .size = 12,
         .weight = QFont::Normal,
         .wrap = true,
         .name = u"tenantCreatedNote"_s,
         // Amber, darkened where the dialog is light so that it reads there.
         .ink = [](const QWidget* on) {
             // QColor::darker(160) divides the HSV value by 1.6, so a value of 240 becomes 150;
             // the hue stays amber.
             const QColor amber = QColor::fromRgba(console_palette::kAmber);
             return velmoraTokens(on).isDark() ? amber : amber.darker(160);
         }});
    layout->addWidget(note);

    auto* done = new ActionButton(u"Tamam"_s);
    done->setObjectName(u"tenantCreatedDone"_s);
    // The login text was joined into a string of its own, apart from the label's text, so each is
    // emptied separately. Both must be done before the close, while the label still exists. fill()
    // overwrites the characters before clear() lets go of them.
    done->setOnPressed([done, login, password] {
        login->fill(u' ');
        login->clear();
        password->clear();
        AppModal::close(done, true);
    });
    // The modal's future carries an optional bool. "Tamam" gives true; a dialog that ends without
    // a value is reported as false, so the caller gets a plain answer either way.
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
