/*
 * Builds both set-up dialogs from the same parts: channelSetupForm() makes an empty form with its
 * column, the dialog's function adds the fields and a note, FormSubmission supplies the buttons,
 * and AppModal shows it all and returns the future answer. The request function given to
 * FormSubmission turns the field texts into a ChannelUpdate. Nothing is saved here: the caller
 * receives the update through the future and has to send it on itself.
 */
#include "features/tenant/communication/presentation/channel_setup_dialogs.h"

#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Returns a form without a parent and hands its layout back through the argument, which is written
// without a check and so must not be null.
QWidget* channelSetupForm(QVBoxLayout** column)
{
    auto* form = new QWidget();
    form->setObjectName(u"channelSetupForm"_s);
    *column = new QVBoxLayout(form);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(12);
    return form;
}

} // namespace

QFuture<std::optional<ChannelUpdate>> showSmsChannelDialog(QWidget* context,
                                                           const ChannelSettingItem& channel)
{
    QVBoxLayout* column = nullptr;
    QWidget* form = channelSetupForm(&column);
    // Starts with the stored identity, or empty when the channel has none.
    auto* title = makeFormField(
        {.name = u"smsSenderTitleField"_s,
         .config = {.label = u"SMS Başlığı (Originator) *"_s, .hint = u"Örn: ORNEK-SITESI"_s},
         .text = channel.senderIdentity.value_or(QString())},
        form);
    column->addWidget(title);
    column->addWidget(makeTokenLabel(u"Gateway adresi ve API anahtarı güvenlik nedeniyle sunucu "
                                     u"ortam değişkenlerinde yönetilir."_s,
                                     {.role = TokenLabel::Role::Muted,
                                      .size = 12,
                                      .wrap = true,
                                      .name = u"channelSetupNote"_s}));
    auto* submission = new FormSubmission(
        form,
        {.cancelText = u"İptal"_s, .submitText = u"Kaydet ve Bağla"_s, .submitIcon = u"link"_s},
        [title]() -> FormSubmission::Request {
            // Read when the request is made, not when the dialog opens, so it is the text as last
            // typed. Spaces at both ends go: "  ORNEK " becomes "ORNEK", and a field of spaces
            // alone becomes an empty text.
            const QString sender = title->text().trimmed();
            // The one field fills both the identity and the title, so the two are equal in each
            // update from this dialog.
            return FormSubmission::answer(ChannelUpdate{.channel = u"SMS"_s,
                                                        .providerName = u"generic_sms"_s,
                                                        .senderIdentity = sender,
                                                        .senderTitle = sender});
        });
    return AppModal::show<ChannelUpdate>(
        context, {.icon = u"sms"_s,
                  .title = u"SMS Gateway / Provider Yapılandırması"_s,
                  .subtitle = u"Netgsm, Twilio veya REST SMS Gateway ayarlarınızı girin."_s,
                  .body = form,
                  .actions = submission->actions(),
                  .maxWidth = 500});
}

QFuture<std::optional<ChannelUpdate>> showWhatsAppChannelDialog(QWidget* context,
                                                                const ChannelSettingItem& channel)
{
    QVBoxLayout* column = nullptr;
    QWidget* form = channelSetupForm(&column);
    // Like the SMS title, the number comes back from the stored identity when the dialog is opened
    // again.
    auto* number = makeFormField(
        {.name = u"whatsAppNumberField"_s,
         .config = {.label = u"Gönderici Numarası *"_s, .hint = u"+90 532 000 00 00"_s},
         .text = channel.senderIdentity.value_or(QString())},
        form);
    column->addWidget(number);
    // Has no starting text, so changing only the number of a connected channel still means typing
    // this id again; left blank, it goes into the update as an empty text.
    auto* phoneId = makeFormField(
        {.name = u"whatsAppPhoneIdField"_s,
         .config = {.label = u"Meta Phone Number ID *"_s, .hint = u"1092837465..."_s}},
        form);
    column->addWidget(phoneId);
    column->addWidget(makeTokenLabel(u"Access token güvenlik nedeniyle bu ekranda alınmaz; "
                                     u"sunucu ortam değişkeninde yönetilir."_s,
                                     {.role = TokenLabel::Role::Muted,
                                      .size = 12,
                                      .wrap = true,
                                      .name = u"channelSetupNote"_s}));
    auto* submission = new FormSubmission(
        form,
        {.cancelText = u"İptal"_s, .submitText = u"Kaydet ve Bağla"_s, .submitIcon = u"link"_s},
        [number, phoneId]() -> FormSubmission::Request {
            // The number is the identity here and the id travels in a field of its own;
            // senderTitle is not named and keeps its default. Designated initialisers must follow
            // the order in which ChannelUpdate declares its members.
            return FormSubmission::answer(
                ChannelUpdate{.channel = u"WHATSAPP"_s,
                              .providerName = u"whatsapp_cloud"_s,
                              .senderIdentity = number->text().trimmed(),
                              .phoneNumberId = phoneId->text().trimmed()});
        });
    return AppModal::show<ChannelUpdate>(
        context, {.icon = u"chat_bubble_outline"_s,
                  .title = u"WhatsApp Business API Yapılandırması"_s,
                  .subtitle = u"Meta Cloud API bağlantı bilgilerinizi tanımlayın."_s,
                  .body = form,
                  .actions = submission->actions(),
                  .maxWidth = 500});
}

} // namespace velmora
