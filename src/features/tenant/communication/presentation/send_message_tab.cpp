/*
 * Builds a form for sending a message over one of several channels, with a live preview beside it.
 * The choices are held in m_channel, m_audience, m_recipient and m_template, while typed text
 * stays in its fields. A change of channel or audience runs updateSections(), which shows the
 * fields that apply and refills the dropdowns, and then updatePreview(). Recipients and templates
 * are read from the first show on through fetch(), and show() puts them into the dropdowns. send()
 * checks the input, sets m_sending and makes one of two repository calls; either outcome ends in
 * finishSend().
 */
#include "features/tenant/communication/presentation/send_message_tab.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "features/tenant/communication/domain/communication_rules.h"
#include "features/tenant/communication/presentation/communication_tab_area.h"
#include "shared/errors/service_reason_text.h"
#include "shared/kit/choice_pill.h"
#include "shared/theme/hues.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/widgets/wrap_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The send's outcomes are filled green and red, the snack bar's own success and failure.
static_assert(SnackBar::kSuccessFillRgb == hues::kForest600
              && SnackBar::kErrorFillRgb == hues::kMaterialRed700);

// `wire` is the value held in m_channel and sent in requests; the other two are only for display.
struct SendTabChannel {
    QStringView wire;
    QStringView label;
    QStringView icon;
};

// The order is the order of the chips. The wire value is also part of a chip's object name, as in
// "channel-EMAIL".
constexpr SendTabChannel kSendTabChannels[] = {
    {u"APP", u"Uygulama bildirimi", u"notifications_active"},
    {u"EMAIL", u"E-posta", u"mail_outline"},
    {u"WHATSAPP", u"WhatsApp", u"chat_bubble_outline"},
    {u"SMS", u"SMS", u"sms"},
};

// "EMAIL" gives "mail_outline". A channel that is not in the table gets the SMS icon, so the
// preview has an icon even when a template brings an unlisted channel.
QString sendTabChannelIcon(const QString& channel)
{
    for (const auto& entry : kSendTabChannels) {
        if (entry.wire == channel)
            return entry.icon.toString();
    }
    return u"sms"_s;
}

// A section of the form: a heading over its control.
QWidget* sendTabSection(const QString& heading, QWidget* control)
{
    // Heading and control share one widget, so updateSections() can hide both with a single call.
    auto* section = new QWidget();
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeTokenLabel(
        heading, {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold}));
    column->addWidget(control);
    return section;
}

// The preview's message: the card colour with a grey border, or WhatsApp's green tint.
class SendTabBubble final : public QWidget {
public:
    // Keeps a pointer to the tab's m_channel instead of a copy, so that each paint sees the
    // current channel. The string must therefore stay valid for as long as the bubble can paint,
    // and a change to it shows only after an update().
    explicit SendTabBubble(const QString* channel)
        : m_channel(channel)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A one-pixel pen is centred on its path. The half-pixel inset keeps the whole border
        // inside the widget: at a width of 100 the path runs from 0.5 to 99.5 and the stroke
        // covers 0 to 100.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        if (*m_channel == u"WHATSAPP") {
            QColor fill = QColor::fromRgba(hues::kWhatsAppTeal);
            // Alpha runs to 255, so 18 is about 7 percent and the border's 100 about 39 percent: a
            // light tint over what lies behind.
            fill.setAlpha(18);
            QColor border = QColor::fromRgba(hues::kWhatsAppGreen);
            border.setAlpha(100);
            painter.fillPath(shape, fill);
            painter.setPen(QPen(border, 1));
        } else {
            painter.fillPath(shape, palette().color(QPalette::Base));
            QColor border = QColor::fromRgba(hues::kGray400);
            border.setAlpha(50);
            painter.setPen(QPen(border, 1));
        }
        painter.drawPath(shape);
    }

private:
    const QString* m_channel;
};

} // namespace

// Builds the widgets and shows the starting state without reading anything; the first show event
// starts the read.
SendMessageTab::SendMessageTab(CommunicationRepository repository, PageContext context,
                               QWidget* parent)
    : QWidget(parent)
    , m_repository(std::move(repository))
    , m_context(std::move(context))
    , m_load(this, [this] { show(); })
{
    setObjectName(u"sendMessageTab"_s);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(4, 8, 4, 24);
    contentColumn->setSpacing(0);
    m_form = new QWidget(content);
    // Side by side at every width, three fifths and two fifths of it: their contents wrap rather
    // than claim more.
    auto* panels = new QHBoxLayout(m_form);
    panels->setContentsMargins(0, 8, 0, 0);
    panels->setSpacing(16);
    for (const auto& [panel, share] : {std::pair{buildForm(), 3}, std::pair{buildPreview(), 2}}) {
        // Ignored takes the panel's own width hints out of the layout, so the shares alone decide:
        // a row of 1016 pixels less the 16 between the panels gives 600 and 400.
        panel->setSizePolicy(QSizePolicy::Ignored, panel->sizePolicy().verticalPolicy());
        panels->addWidget(panel, share, Qt::AlignTop);
    }
    contentColumn->addWidget(m_form);
    contentColumn->addStretch(1);
    setTransparentScrollPage(scroll, content);
    // The whole tab is the spinner while it reads.
    m_area = new CommunicationTabArea({.spinnerName = u"sendTabLoading"_s,
                                       .content = scroll,
                                       // Manual contacts and free text need no list.
                                       .contentNeeds = ActionNeeds::Company});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_area);

    // Comes last because these two calls reach into widgets of both panels. They also hide the
    // fields the starting channel does not use and give the dropdowns their "none" entries before
    // any list has arrived.
    updateSections();
    updatePreview();
}

// Creates the fields of all channels once and leaves it to updateSections() to show those that
// apply. That is why typed text survives a change of channel.
QWidget* SendMessageTab::buildForm()
{
    auto* form = new GlassSurface(22, 24);
    form->setObjectName(u"sendForm"_s);
    auto* column = static_cast<QVBoxLayout*>(form->layout());
    column->setSpacing(16);

    auto* chips = new QWidget();
    auto* chipRow = new WrapLayout(8, Qt::AlignLeft, chips);
    for (const auto& entry : kSendTabChannels) {
        auto* chip =
            new ChoicePill(entry.label.toString(), ChoicePill::Kind::View, entry.icon.toString());
        chip->setObjectName(u"channel-"_s + entry.wire.toString());
        chip->setCheckable(true);
        chip->setFilledWhenChosen(true);
        // chooseChannel() leads to updateSections(), which sets the checked state of all chips
        // anew, so a click on the chip already chosen leaves it checked.
        connect(chip, &ChoicePill::clicked, this,
                [this, wire = entry.wire.toString()] { chooseChannel(wire); });
        chipRow->addWidget(chip);
        m_channelChips.append({entry.wire.toString(), chip});
    }
    column->addWidget(sendTabSection(u"Kanal Seçimi"_s, chips));

    m_templateField = new AppDropdownFormField(u"Şablon seçebilirsiniz..."_s);
    m_templateField->setObjectName(u"templateField"_s);
    connect(m_templateField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) {
                // The free-text entry carries an empty id; it is turned into nullopt here, which
                // chooseTemplate() takes as "no template".
                const QString id = value.toString();
                chooseTemplate(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
            });
    m_templateSection = sendTabSection(u"Kayıtlı Şablon (İsteğe Bağlı)"_s, m_templateField);
    column->addWidget(m_templateSection);

    m_audienceField = new AppDropdownFormField(u"Hedef Kitle"_s);
    m_audienceField->setObjectName(u"audienceField"_s);
    m_audienceField->addOption(u"Seçili kişi"_s, u"SELECTED_PEOPLE"_s);
    m_audienceField->addOption(u"Tüm sakinler"_s, u"ALL_RESIDENTS"_s);
    m_audienceField->addOption(u"Tüm yönetim ekibi"_s, u"TENANT_STAFF"_s);
    m_audienceField->addOption(u"Tüm yönetim ve sakinler"_s, u"ALL_TENANT_USERS"_s);
    // Shows the member's starting value, so that the field and what send() would use agree before
    // the user touches it.
    m_audienceField->setValue(std::optional<QString>(m_audience));
    connect(m_audienceField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { chooseAudience(value.toString()); });
    m_audienceSection = sendTabSection(u"Hedef Kitle"_s, m_audienceField);
    column->addWidget(m_audienceSection);

    m_recipientField = new AppDropdownFormField(u"Rehberden sakin seçin..."_s);
    m_recipientField->setObjectName(u"recipientField"_s);
    connect(m_recipientField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) {
                // As with the templates, the empty id of the first entry means that nobody is
                // chosen.
                const QString id = value.toString();
                chooseRecipient(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
            });
    m_recipientSection = sendTabSection(u"Alıcı Sakin / Kiracı"_s, m_recipientField);
    column->addWidget(m_recipientSection);

    m_contactField = new AppTextField({.label = u"Veya Manuel E-posta Adresi"_s});
    m_contactField->setObjectName(u"contactField"_s);
    column->addWidget(m_contactField);

    m_subjectField = new AppTextField({.label = u"E-posta Konusu (Subject)"_s});
    m_subjectField->setObjectName(u"subjectField"_s);
    connect(m_subjectField, &AppTextField::changed, this, [this] { updatePreview(); });
    column->addWidget(m_subjectField);

    // Groups the settings that only an app notification has, so they are shown and hidden
    // together.
    m_appSection = new QWidget();
    auto* appColumn = new QVBoxLayout(m_appSection);
    appColumn->setContentsMargins(0, 0, 0, 0);
    appColumn->setSpacing(12);
    m_severityField = new AppDropdownFormField(u"Önem Derecesi"_s);
    m_severityField->setObjectName(u"severityField"_s);
    m_severityField->addOption(u"Bilgilendirme"_s, u"INFO"_s);
    m_severityField->addOption(u"Olumlu sonuç"_s, u"SUCCESS"_s);
    m_severityField->addOption(u"Önemli uyarı"_s, u"WARNING"_s);
    m_severityField->addOption(u"Kritik"_s, u"CRITICAL"_s);
    m_severityField->setValue(std::optional<QString>(m_severity));
    // Stored without a call to updatePreview(), since the preview does not show the severity. The
    // same goes for the e-mail copy switch below.
    connect(m_severityField, &AppDropdownFormField::valueChosen, this,
            [this](const QVariant& value) { m_severity = value.toString(); });
    appColumn->addWidget(m_severityField);
    m_emailCopyRow = new SwitchRow(u"E-posta kopyası da gönder"_s,
                                   u"E-posta tercihi açık kullanıcılara güvenli özet gider."_s);
    m_emailCopyRow->setObjectName(u"emailCopyRow"_s);
    connect(m_emailCopyRow, &SwitchRow::toggled, this, [this](bool on) { m_emailCopy = on; });
    appColumn->addWidget(m_emailCopyRow);
    column->addWidget(m_appSection);

    m_messageField = new AppTextField(
        {.hint = u"Sayın {{kiraci.ad_soyad}}, aidatınız tanımlanmıştır..."_s, .maxLines = 6});
    m_messageField->setObjectName(u"messageField"_s);
    connect(m_messageField, &AppTextField::changed, this, [this] { updatePreview(); });
    column->addWidget(sendTabSection(u"Mesaj İçeriği"_s, m_messageField));

    auto* placeholders = new QWidget();
    auto* placeholderRow = new WrapLayout(6, Qt::AlignLeft, placeholders);
    for (const QString& placeholder : communication_rules::placeholders()) {
        auto* chip = new ChoicePill(placeholder, ChoicePill::Kind::Filter);
        chip->setObjectName(u"placeholder-"_s + placeholder);
        // The placeholder is copied into the lambda, as the click comes long after the loop has
        // ended.
        connect(chip, &ChoicePill::clicked, this,
                [this, placeholder] { appendPlaceholder(placeholder); });
        placeholderRow->addWidget(chip);
    }
    column->addWidget(placeholders);

    // Its text and enabled state are set again by updateSections() from m_sending, so a change
    // made to them elsewhere lasts only until the next call.
    m_sendButton = new AppButton(
        u"Mesajı Gönder"_s, [this] { send(); }, u"send"_s, false, true);
    m_sendButton->setObjectName(u"sendMessageButton"_s);
    column->addWidget(m_sendButton);
    return form;
}

// The labels with changing text start out empty; updatePreview() fills them, first at the end of
// the constructor.
QWidget* SendMessageTab::buildPreview()
{
    auto* preview = new GlassSurface(22, 24);
    preview->setObjectName(u"sendPreview"_s);
    auto* column = static_cast<QVBoxLayout*>(preview->layout());
    column->setSpacing(12);
    auto* head = new QHBoxLayout();
    head->setSpacing(8);
    m_previewIcon = new MaterialIconView(u"mail_outline"_s, 22, TokenLabel::Role::Accent);
    head->addWidget(m_previewIcon);
    m_previewTitle = new TokenLabel({}, TokenLabel::Role::Primary, 16, QFont::Bold);
    m_previewTitle->setObjectName(u"previewTitle"_s);
    head->addWidget(m_previewTitle, 1);
    column->addLayout(head);
    auto* note = new TokenLabel(
        u"Değişkenlerin alıcıya iletildiğinde nasıl görüneceğini gerçek zamanlı gösterir."_s,
        TokenLabel::Role::Muted, 13, QFont::Normal);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addWidget(new FrameDivider());

    // Stands for the head of an e-mail, so updatePreview() shows it for that channel only.
    m_emailHeader = new GlassSurface(12, 14);
    m_emailHeader->setObjectName(u"previewEmailHeader"_s);
    auto* headerColumn = static_cast<QVBoxLayout*>(m_emailHeader->layout());
    headerColumn->setSpacing(4);
    m_subjectLine = new TokenLabel({}, TokenLabel::Role::Primary, 13, QFont::Bold);
    m_subjectLine->setObjectName(u"previewSubjectLine"_s);
    // The subject is typed by the user. As plain text, a "<b>" in it is shown as typed instead of
    // turning the rest bold.
    m_subjectLine->setTextFormat(Qt::PlainText);
    m_subjectLine->setWordWrap(true);
    headerColumn->addWidget(m_subjectLine);
    auto* sender = new TokenLabel(u"Kimden: Kurulumda doğrulanan gönderici"_s,
                                  TokenLabel::Role::Muted, 13, QFont::Normal);
    sender->setObjectName(u"previewFromLine"_s);
    // A narrow preview wraps the line rather than cutting it.
    sender->setWordWrap(true);
    headerColumn->addWidget(sender);
    m_toLine = new TokenLabel({}, TokenLabel::Role::Muted, 13, QFont::Normal);
    m_toLine->setObjectName(u"previewToLine"_s);
    m_toLine->setTextFormat(Qt::PlainText);
    m_toLine->setWordWrap(true);
    headerColumn->addWidget(m_toLine);
    column->addWidget(m_emailHeader);

    m_bubble = new SendTabBubble(&m_channel);
    m_bubble->setObjectName(u"previewBubble"_s);
    auto* bubbleColumn = new QVBoxLayout(m_bubble);
    bubbleColumn->setContentsMargins(16, 14, 16, 14);
    m_bubbleText = new TokenLabel({}, TokenLabel::Role::Primary, 14, QFont::Normal);
    m_bubbleText->setObjectName(u"previewMessage"_s);
    // Plain text also keeps the message's own line breaks, which rich text would fold into spaces.
    m_bubbleText->setTextFormat(Qt::PlainText);
    m_bubbleText->setWordWrap(true);
    bubbleColumn->addWidget(m_bubbleText);
    column->addWidget(m_bubble);
    return preview;
}

// Runs each time the tab is shown; start() lets only the first of these read.
void SendMessageTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void SendMessageTab::start()
{
    if (m_started)
        return;
    m_started = true;
    reload();
}

// Reads again whether or not a read has been made before. Setting m_started here keeps a reload
// made before the first show from being repeated by it.
void SendMessageTab::reload()
{
    m_started = true;
    m_load.start(fetch());
}

// The continuation returns a future of its own, so then() yields a future within a future and
// unwrap() flattens it. If the first read fails, the continuation is skipped and the failure
// reaches m_load. Data therefore arrives only when both reads have succeeded, never half filled.
QFuture<SendMessageTab::Data> SendMessageTab::fetch()
{
    // The recipients first, then the templates; nothing more once the tab is gone.
    return m_repository.listRecipients()
        .then([tab = QPointer<SendMessageTab>(this)](QList<RecipientOptionItem> recipients) {
            // The tab may be destroyed while the recipients are being read. The QPointer is then
            // null, where a captured `this` would dangle; the failed future satisfies the return
            // type without starting the second read.
            if (!tab)
                return failedFuture<Data>(OperationCancelled());
            return tab->m_repository.listTemplates().then(
                [recipients](QList<CommunicationTemplateItem> templates) {
                    return Data{recipients, std::move(templates)};
                });
        })
        .unwrap();
}

// Called back by m_load. The dropdowns are refilled only for a new version of the data, so a mere
// change of the loading state does not rebuild them, and they are filled before the area is told
// to show the content.
void SendMessageTab::show()
{
    if (m_load.version() != m_shownVersion) {
        m_shownVersion = m_load.version();
        fillTemplates();
        fillRecipients();
    }
    // A failed read says nothing and leaves the form usable with manual contacts and free text;
    // picking the tab again reads again.
    m_area->showLoad(m_load);
}

// Reads again only after a failed read; lists that have arrived are kept.
void SendMessageTab::retryLoad()
{
    if (loadFailed())
        reload();
}

void SendMessageTab::fillTemplates()
{
    // While this is set, chooseTemplate() and chooseRecipient() return at once. Without it, a
    // value change raised by clearing or filling a field would be taken for the user's choice and
    // could overwrite m_template or m_recipient.
    m_filling = true;
    m_templateField->clear();
    m_templateField->addOption(u"Serbest Metin (Şablonsuz)"_s, QString());
    for (const CommunicationTemplateItem& item : m_load.value().templates) {
        // Only templates of the current channel are offered, which is why updateSections() has to
        // refill the list on every change of channel.
        if (item.channel == m_channel)
            m_templateField->addOption(item.name, item.id);
    }
    // Clearing the options lost the selection, so it is found again by the template's id. With no
    // template it is entry 0, the free text added first.
    m_templateField->setCurrentIndex(m_template ? m_templateField->findData(m_template->id) : 0);
    m_filling = false;
}

void SendMessageTab::fillRecipients()
{
    m_filling = true;
    m_recipientField->clear();
    m_recipientField->addOption(u"Listeden Seçilmedi"_s, QString());
    // An app notification needs a panel account to arrive at, so people without one are left out
    // for that channel. The labels depend on the channel as well.
    const bool app = m_channel == u"APP";
    for (const RecipientOptionItem& person : m_load.value().recipients) {
        if (app && !person.hasPanelAccount)
            continue;
        m_recipientField->addOption(communication_rules::recipientLabel(person, m_channel),
                                    person.id);
    }
    // The choice lives in m_recipient, not in the field, and is restored from there by id; entry 0
    // stands for nobody.
    m_recipientField->setCurrentIndex(m_recipient ? m_recipientField->findData(m_recipient->id)
                                                  : 0);
    m_filling = false;
}

// Derives the whole form from m_channel, m_audience and m_sending, so it has to run after a change
// to any of them. It sets everything afresh and can be called at any time, also when nothing has
// changed.
void SendMessageTab::updateSections()
{
    const bool app = m_channel == u"APP";
    const bool email = m_channel == u"EMAIL";
    for (const auto& [wire, chip] : std::as_const(m_channelChips))
        chip->setChecked(wire == m_channel);
    m_templateSection->setVisible(!app);
    m_audienceSection->setVisible(app);
    // The audience counts only for app notifications. APP with "ALL_RESIDENTS" hides the field,
    // while EMAIL shows it whatever audience was picked earlier.
    m_recipientSection->setVisible(!app || m_audience == u"SELECTED_PEOPLE");
    m_contactField->setVisible(!app);
    // Everything but EMAIL gets the phone wording, so WhatsApp and SMS share it. APP gets it too,
    // but its field is hidden.
    m_contactField->setLabel(email ? u"Veya Manuel E-posta Adresi"_s
                                   : u"Veya Manuel Telefon (+90...)"_s);
    m_contactField->setHint(email ? u"ornek@site.com"_s : u"+905321234567"_s);
    // One field serves two purposes: the title of an app notification and the subject of an
    // e-mail. The label and hint below follow the channel.
    m_subjectField->setVisible(app || email);
    m_subjectField->setLabel(app ? u"Bildirim Başlığı"_s : u"E-posta Konusu (Subject)"_s);
    m_subjectField->setHint(app ? u"Önemli bilgilendirme"_s
                                : u"{{site.ad}} | Aidat Ödeme Hatırlatması"_s);
    m_appSection->setVisible(app);
    // Text and enabled state both come from m_sending, so it must be set or cleared before this
    // method is called.
    m_sendButton->setText(m_sending ? u"Kuyruğa Alınıyor..."_s : u"Mesajı Gönder"_s);
    m_sendButton->setEnabled(!m_sending);
    fillTemplates();
    fillRecipients();
}

// Recomputes the whole preview from the current fields and choices, so callers need not say what
// changed.
void SendMessageTab::updatePreview()
{
    // The recipient is passed along because the preview fills the placeholders with that person's
    // data; it may be empty when nobody is chosen.
    m_previewSubject = communication_rules::previewSubject(m_subjectField->text(), m_recipient);
    m_previewMessage = communication_rules::previewMessage(m_messageField->text(), m_recipient);
    m_previewIcon->setName(sendTabChannelIcon(m_channel));
    m_previewTitle->setText(m_channel + u" Canlı Önizleme"_s);
    m_emailHeader->setVisible(m_channel == u"EMAIL");
    m_subjectLine->setText(
        u"Konu: "_s + (m_previewSubject.isEmpty() ? u"(Konu belirtilmedi)"_s : m_previewSubject));
    // The chosen person's e-mail address comes first, then the typed contact, then the sample. A
    // person without an address, or with an empty one, does not block the typed contact.
    QString to = communication_rules::kSampleEmail.toString();
    if (m_recipient && m_recipient->email && !m_recipient->email->isEmpty())
        to = *m_recipient->email;
    else if (!m_contactField->text().trimmed().isEmpty())
        to = m_contactField->text().trimmed();
    m_toLine->setText(u"Kime: "_s + to);
    m_bubbleText->setText(m_previewMessage.isEmpty()
                              ? u"Mesaj metni yazıldıkça burada görüntülenecektir."_s
                              : m_previewMessage);
    // The bubble reads the channel through a pointer and gets no notice of a change, so its
    // colours need an explicit repaint.
    m_bubble->update();
}

// Does nothing when the form is already on this channel, so a repeated call leaves the form
// untouched. Otherwise the template goes first: its field is hidden for app notifications, and the
// refill inside chooseChannel() then falls back to the free-text entry.
void SendMessageTab::selectAppNotification()
{
    if (m_channel == u"APP")
        return;
    m_template.reset();
    chooseChannel(u"APP"_s);
}

// Changes the channel alone: the recipient, the audience and the typed texts stay as they were.
void SendMessageTab::chooseChannel(const QString& channel)
{
    m_channel = channel;
    updateSections();
    updatePreview();
}

void SendMessageTab::chooseAudience(const QString& audience)
{
    m_audience = audience;
    m_audienceField->setValue(std::optional<QString>(audience));
    // The recipient field is hidden for the other audiences. A recipient left in place would still
    // have its id sent, because send() takes it from m_recipient without looking at the audience.
    if (audience != u"SELECTED_PEOPLE")
        m_recipient.reset();
    updateSections();
    updatePreview();
}

void SendMessageTab::chooseRecipient(const std::optional<QString>& id)
{
    if (m_filling)
        return;
    // Cleared before the search, so that both no id and an id not in the list end with nobody
    // chosen.
    m_recipient.reset();
    for (const RecipientOptionItem& person : m_load.value().recipients) {
        // Stores a copy of the person, so the choice does not depend on the loaded list staying in
        // place.
        if (id && person.id == *id)
            m_recipient = person;
    }
    updatePreview();
}

void SendMessageTab::chooseTemplate(const std::optional<QString>& id)
{
    if (m_filling)
        return;
    // Going back to free text drops only the template; the subject and message it filled in stay
    // for further editing.
    if (!id) {
        m_template.reset();
        return;
    }
    for (const CommunicationTemplateItem& item : m_load.value().templates) {
        if (item.id != *id)
            continue;
        // Set before chooseChannel() below, whose refill of the dropdown looks up m_template to
        // select the right entry.
        m_template = item;
        // Picking a template overwrites what was typed. One without a subject empties the subject
        // field instead of leaving the old text there. An id that matches no template reaches none
        // of this and changes nothing.
        m_subjectField->setText(item.subject.value_or(QString()));
        m_messageField->setText(item.body);
        chooseChannel(item.channel);
        return;
    }
}

void SendMessageTab::appendPlaceholder(const QString& placeholder)
{
    // Appends at the end of the text, not at the cursor, with a space on either side: "Sayın" and
    // "{{site.ad}}" give "Sayın {{site.ad}} ".
    m_messageField->setText(m_messageField->text() + u' ' + placeholder + u' ');
    updatePreview();
}

// Checks the input, marks the send as running and starts one request. A refused input returns
// before any state is changed, so the user can correct it and try again.
void SendMessageTab::send()
{
    // The button is disabled during a send, but this check also stops a call that does not come
    // from the button.
    if (m_sending)
        return;
    const QString contact = m_contactField->text().trimmed();
    // The rules return the text to show when something is wrong, or nothing when the message may
    // go. The contact is passed trimmed, so one made of spaces counts as empty.
    const auto refusal = communication_rules::sendRefusal({.channel = m_channel,
                                                           .audience = m_audience,
                                                           .hasRecipient = m_recipient.has_value(),
                                                           .manualContact = contact,
                                                           .message = m_messageField->text(),
                                                           .subject = m_subjectField->text()});
    if (refusal) {
        // A note on the input, not the send's outcome: only that is green or red.
        m_context.showSnack(*refusal, {.kind = SnackBarKind::Info, .durationMs = 4000});
        return;
    }
    // Set before updateSections(), which reads it to disable the button and change its text.
    m_sending = true;
    updateSections();
    // Holds at most one id. It is empty when nobody was chosen, as with an audience such as
    // "ALL_RESIDENTS", where the audience itself names the recipients.
    const QStringList ids = m_recipient ? QStringList{m_recipient->id} : QStringList();
    QFuture<void> request;
    if (m_channel == u"APP") {
        // The answer's content is not used. The empty continuation drops it, so that this branch
        // yields a QFuture<void> like the other and both can share the handlers below.
        request = m_repository
                      .sendAppNotification({.audience = m_audience,
                                            .emailCopy = m_emailCopy,
                                            .message = m_messageField->text(),
                                            .recipientIds = ids,
                                            .severity = m_severity,
                                            .title = m_subjectField->text()})
                      .then([](const AppNotificationDelivery&) {});
    } else {
        // Subject, contact and template are optional in this request. Blank ones are sent as
        // nullopt instead of as empty text: a subject of "  " trims to nothing and is left out.
        const QString subject = m_subjectField->text().trimmed();
        request = m_repository.sendManualMessage(
            {.channel = m_channel,
             .customRecipientContact =
                 contact.isEmpty() ? std::nullopt : std::optional<QString>(contact),
             .message = m_messageField->text().trimmed(),
             .recipientIds = ids,
             .subject = subject.isEmpty() ? std::nullopt : std::optional<QString>(subject),
             .templateId = m_template ? std::optional<QString>(m_template->id) : std::nullopt});
    }
    // Both handlers end in finishSend(), the only place here that clears m_sending. A path that
    // skipped it would leave the button disabled.
    whenDone(
        request, this, [this] { finishSend(true, {}); },
        [this](std::exception_ptr error) {
            // The service's own words when it gave a reason, else what went wrong.
            finishSend(false, u"Hata: "_s + serviceReasonText(error));
        });
}

// `message` is used only on failure; the success text is fixed.
void SendMessageTab::finishSend(bool success, const QString& message)
{
    // Has to come before updateSections() at the end, or the button would stay disabled.
    m_sending = false;
    if (success) {
        // A success empties what belonged to this one message but keeps the channel, audience,
        // severity and e-mail copy for the next. A failure clears nothing, so the same message can
        // be sent again.
        m_messageField->setText({});
        m_subjectField->setText({});
        m_contactField->setText({});
        m_recipient.reset();
        m_template.reset();
        m_context.showSnack(u"✓ Gönderim sıraya alındı."_s,
                            {.kind = SnackBarKind::Success, .durationMs = 4000});
    } else {
        m_context.showSnack(message, {.kind = SnackBarKind::Error, .durationMs = 4000});
    }
    // With the recipient and template cleared, the refill in here also sets both dropdowns back to
    // their first entries. The preview follows last, so it shows the final state of the form.
    updateSections();
    updatePreview();
}

} // namespace velmora

#include "moc_send_message_tab.cpp"
