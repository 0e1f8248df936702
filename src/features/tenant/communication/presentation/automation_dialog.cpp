/*
 * Builds the form for a new automatic rule and opens it in a modal. The fields are filled from the
 * rule tables and the templates passed in, with a preset for each choice, so a user with at least
 * one template only has to type a name. On submit, the submission calls draft(), which gathers the
 * fields into one value, and that value becomes the dialog's answer. The channel is the exception:
 * it is held in m_channel, and the segmented control only mirrors it.
 */
#include "features/tenant/communication/presentation/automation_dialog.h"

#include "features/tenant/communication/domain/communication_tab_rules.h"
#include "shared/forms/input_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/segmented_control.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// In the same order as the labels given to the segmented control, since a segment's index is used
// as an index here. A new channel must be added at the same place in both.
constexpr QStringView kAutomationFormChannels[] = {u"EMAIL", u"WHATSAPP", u"SMS"};

} // namespace

AutomationForm::AutomationForm(const QList<CommunicationTemplateItem>& templates, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"automationForm"_s);
    // The request calls draft(), which reads fields created further down, so it must not run
    // before the constructor has finished.
    m_submission = new FormSubmission(
        this,
        {.cancelText = u"İptal"_s, .submitText = u"Kuralı Oluştur"_s, .submitIcon = u"check"_s},
        [this]() -> FormSubmission::Request {
            if (const auto made = draft())
                return FormSubmission::answer(*made);
            return std::nullopt;
        });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_name = makeFormField(
        {.name = u"automationNameField"_s,
         .config = {.label = u"Kural Adı *"_s, .hint = u"Örn: Aidat Son Gün Uyarısı"_s}},
        this);
    column->addWidget(m_name);

    column->addWidget(
        makeTokenLabel(u"Olay Tetikleyicisi (Trigger) *"_s,
                       {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold}));
    m_trigger = new AppDropdownFormField(u"Olay Tetikleyicisi"_s, this);
    m_trigger->setObjectName(u"automationTriggerField"_s);
    // The label is what the user sees; the wire value is the option's data, which draft() sends
    // on.
    for (const WireLabel& trigger : communication_rules::automationTriggers())
        m_trigger->addOption(trigger.label.toString(), trigger.wire.toString());
    m_trigger->setCurrentIndex(0);
    column->addWidget(m_trigger);

    column->addWidget(
        makeTokenLabel(u"Gönderim Kanalı *"_s,
                       {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold}));
    // The channels by their names alone (the template dialog's segments carry icons).
    m_channels = new SegmentedControl({u"E-posta"_s, u"WhatsApp"_s, u"SMS"_s}, this);
    m_channels->setObjectName(u"automationChannel"_s);
    // The range check guards the array access, for instance against an index of -1.
    connect(m_channels, &SegmentedControl::chosen, this, [this](int index) {
        if (index >= 0 && index < int(std::size(kAutomationFormChannels)))
            chooseChannel(kAutomationFormChannels[index].toString());
    });
    column->addWidget(m_channels);

    column->addWidget(
        makeTokenLabel(u"Kullanılacak Şablon *"_s,
                       {.role = TokenLabel::Role::Primary, .size = 14, .weight = QFont::Bold}));
    m_template = new AppDropdownFormField(u"Şablon"_s, this);
    m_template->setObjectName(u"automationTemplateField"_s);
    // The channel is part of the text because the list mixes templates of all channels and isn't
    // filtered when another channel is chosen.
    for (const CommunicationTemplateItem& item : templates)
        m_template->addOption(item.name + u" ("_s + item.channel + u')', item.id);
    // With no templates nothing is selected, draft() then finds no template id, and no rule can be
    // made from the form.
    m_template->setCurrentIndex(templates.isEmpty() ? -1 : 0);
    column->addWidget(m_template);

    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    m_offset = new AppDropdownFormField(u"Zamanlama Ofseti"_s, this);
    m_offset->setObjectName(u"automationOffsetField"_s);
    // The data is the number of days as an int, the same type draft() asks for when it reads the
    // field back.
    for (const auto& offset : communication_rules::automationOffsets())
        m_offset->addOption(offset.label.toString(), offset.days);
    // Preset by value, not by position: 0 is "Aynı gün", the third option, and stays the preset if
    // options are added before it.
    m_offset->setValue(std::optional<int>(0));
    row->addWidget(m_offset, 1);
    m_time = new AppDropdownFormField(u"Saat"_s, this);
    m_time->setObjectName(u"automationTimeField"_s);
    for (const QStringView time : communication_rules::automationTimes())
        m_time->addOption(time.toString(), time.toString());
    m_time->setValue(std::optional<QString>(u"10:00"_s));
    row->addWidget(m_time, 1);
    column->addLayout(row);
    // Lights the segment of the starting channel, WHATSAPP at index 1. This has to come after
    // m_channels is created.
    chooseChannel(m_channel);
}

// Stores the channel and moves the segment to match. A channel outside the three is stored too and
// would end up in the draft, while the segment stays where it was.
void AutomationForm::chooseChannel(const QString& channel)
{
    m_channel = channel;
    for (int i = 0; i < int(std::size(kAutomationFormChannels)); ++i) {
        if (kAutomationFormChannels[i] == channel)
            m_channels->setCurrentIndex(i);
    }
}

std::optional<AutomationDraft> AutomationForm::draft() const
{
    // Trimmed here so that the stored name has no outer spaces: "  Aidat  " is saved as "Aidat".
    const QString name = m_name->text().trimmed();
    const auto templateId = m_template->value<QString>();
    if (InputRules::isBlank(name) || !templateId)
        return std::nullopt;
    // Only the name and template can hold back a draft. The other fields have presets, and the
    // fallbacks cover a field without a value: an empty trigger, 0 days and 10:00.
    return AutomationDraft{.name = name,
                           .triggerEvent = m_trigger->value<QString>().value_or(QString()),
                           .channel = m_channel,
                           .templateId = *templateId,
                           .offsetDays = m_offset->value<int>().value_or(0),
                           .scheduleTime = m_time->value<QString>().value_or(u"10:00"_s)};
}

QFuture<std::optional<AutomationDraft>>
showAutomationDialog(QWidget* context, const QList<CommunicationTemplateItem>& templates)
{
    // Created without a parent and handed to the modal as its body. The modal's buttons come from
    // the form's own submission, so they act on this form's fields.
    auto* form = new AutomationForm(templates);
    return AppModal::show<AutomationDraft>(
        context, {.icon = u"auto_mode"_s,
                  .title = u"Yeni Otomatik Mesaj Kuralı"_s,
                  .subtitle = u"Belirlenen olaylarda şablonları otomatik olarak iletin."_s,
                  .body = form,
                  .actions = form->submission()->actions(),
                  .maxWidth = 540});
}

} // namespace velmora

#include "moc_automation_dialog.cpp"
