/*
 * Builds the form for one message template and opens it in a modal dialog. The constructor fills
 * the fields from an existing template or leaves them blank, and the chosen channel is kept apart
 * from the fields and drives both the segment shown and the subject's visibility. A submit goes
 * through the form's submission object, which asks for a draft and gets none while a required
 * field is blank. Nothing is stored here: the draft travels back through the returned future and
 * the caller saves it.
 */
#include "features/tenant/communication/presentation/template_dialog.h"

#include "features/tenant/communication/domain/communication_tab_rules.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The order must match the labels given to the segmented control, because a segment's index is
// used to look up the channel here and the other way round. Index 1, for example, is both the
// "WhatsApp" segment and "WHATSAPP".
constexpr QStringView kTemplateFormChannels[] = {u"EMAIL", u"WHATSAPP", u"SMS"};

// Turns blank text into no value, so an optional field left empty is not handed over as an empty
// string: "  " gives none, " Aidat " gives "Aidat".
std::optional<QString> templateFormOptional(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

TemplateForm::TemplateForm(const std::optional<CommunicationTemplateItem>& existing,
                           QWidget* parent)
    : QWidget(parent)
    , m_channel(existing ? existing->channel : u"EMAIL"_s)
{
    setObjectName(u"templateForm"_s);
    // The callback reaches the fields through draft(), and they are made further down, so it must
    // not run before the constructor has ended.
    m_submission = new FormSubmission(this,
                                      {.cancelText = u"İptal"_s,
                                       .submitText = existing ? u"Güncelle"_s : u"Kaydet"_s,
                                       .submitIcon = u"check"_s},
                                      [this]() -> FormSubmission::Request {
                                          // Blank required fields: the dialog stays as it is,
                                          // without a word.
                                          if (const auto made = draft())
                                              return FormSubmission::answer(*made);
                                          return std::nullopt;
                                      });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    m_name = makeFormField(
        {.name = u"templateNameField"_s,
         .config = {.label = u"Şablon Adı *"_s, .hint = u"Örn: Aidat Ödeme Hatırlatması"_s},
         .text = existing ? existing->name : QString()},
        this);
    column->addWidget(m_name);
    column->addWidget(new TokenLabel(u"Kanal *"_s, TokenLabel::Role::Primary, 14, QFont::Bold));
    QStringList channelIcons;
    // Icons are gathered from the same array as the channels, which keeps each one beside its own
    // label.
    for (QStringView channel : kTemplateFormChannels)
        channelIcons.append(communication_rules::channelIcon(channel.toString()));
    m_channels = new SegmentedControl({u"E-posta"_s, u"WhatsApp"_s, u"SMS"_s}, channelIcons, this);
    m_channels->setObjectName(u"templateChannel"_s);
    connect(m_channels, &SegmentedControl::chosen, this, [this](int index) {
        // Guards the array lookup: an index outside 0 to 2, such as -1 for no segment, changes
        // nothing.
        if (index >= 0 && index < int(std::size(kTemplateFormChannels)))
            chooseChannel(kTemplateFormChannels[index].toString());
    });
    column->addWidget(m_channels);
    // A template without a subject shows an empty field, which draft() turns back into none, so
    // saving it untouched does not invent an empty subject.
    m_subject = makeFormField(
        {.name = u"templateSubjectField"_s,
         .config = {.label = u"Subject (Konu)"_s, .hint = u"{{site.ad}} | Aidat Bildirimi"_s},
         .text = existing ? existing->subject.value_or(QString()) : QString()},
        this);
    column->addWidget(m_subject);
    m_body = makeFormField({.name = u"templateBodyField"_s,
                            .config = {.label = u"Mesaj Metni *"_s,
                                       .hint = u"Merhaba {{kiraci.ad_soyad}}..."_s,
                                       .maxLines = 5},
                            .text = existing ? existing->body : QString()},
                           this);
    column->addWidget(m_body);
    m_description =
        makeFormField({.name = u"templateDescriptionField"_s,
                       .config = {.label = u"Açıklama (İsteğe bağlı)"_s,
                                  .hint = u"Yalnız geciken aidatlarda kullanılır"_s},
                       .text = existing ? existing->description.value_or(QString()) : QString()},
                      this);
    column->addWidget(m_description);
    // Comes last because it uses the segmented control and the subject field, which must exist by
    // now. It brings both in line with the starting channel.
    chooseChannel(m_channel);
}

// Serves both the constructor and a click on a segment. "SMS" selects index 2 and hides the
// subject. A channel outside the array is still stored and goes into the draft, but no segment is
// selected for it and the subject is hidden.
void TemplateForm::chooseChannel(const QString& channel)
{
    m_channel = channel;
    for (int i = 0; i < int(std::size(kTemplateFormChannels)); ++i) {
        if (kTemplateFormChannels[i] == channel)
            m_channels->setCurrentIndex(i);
    }
    m_subject->setVisible(channel == u"EMAIL");
}

std::optional<TemplateDraft> TemplateForm::draft() const
{
    // The trimmed texts are the ones checked and the ones handed over, so spaces around a name
    // never reach the draft.
    const QString name = m_name->text().trimmed();
    const QString body = m_body->text().trimmed();
    if (InputRules::isBlank(name) || InputRules::isBlank(body))
        return std::nullopt;
    return TemplateDraft{.name = name,
                         .channel = m_channel,
                         .subject = templateFormOptional(m_subject->text()),
                         .body = body,
                         .description = templateFormOptional(m_description->text())};
}

QFuture<std::optional<TemplateDraft>>
showTemplateDialog(QWidget* context, const std::optional<CommunicationTemplateItem>& existing)
{
    // The form is made before the modal's settings because its submission supplies the action
    // buttons shown there.
    auto* form = new TemplateForm(existing);
    return AppModal::show<TemplateDraft>(
        context, {.icon = u"bookmark_border"_s,
                  .title = existing ? u"Şablonu Düzenle"_s : u"Yeni Şablon Oluştur"_s,
                  .subtitle = u"Kanal bazında dinamik mesaj şablonu tanımlayın."_s,
                  .body = form,
                  .actions = form->submission()->actions(),
                  .maxWidth = 580});
}

} // namespace velmora

#include "moc_template_dialog.cpp"
