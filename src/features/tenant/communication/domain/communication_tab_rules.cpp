/*
 * Translates the service's wire values into what the tabs show: labels, icons, badge colours and
 * choices for the rule form. The texts come from constant tables or short comparisons, and each
 * lookup has a fallback, so a value the client doesn't know still gets an answer. No function
 * keeps state or changes its input.
 */
#include "features/tenant/communication/domain/communication_tab_rules.h"

#include "shared/theme/hues.h"

using namespace Qt::StringLiterals;

namespace velmora::communication_rules {

namespace {

constexpr WireLabel kAutomationTriggerLabels[] = {
    {u"DUES_CREATED", u"Aidat oluşturulduğunda"},
    {u"DUES_DUE_SOON", u"Aidat son ödeme tarihi yaklaştığında"},
    {u"DUES_OVERDUE", u"Aidat geciktiğinde"},
    {u"PAYMENT_RECEIVED", u"Ödeme yapıldığında (Makbuz)"},
    {u"RESIDENT_ADDED", u"Yeni sakin/kiracı eklendiğinde"},
    {u"ANNOUNCEMENT_PUBLISHED", u"Yeni duyuru yayınlandığında"},
};

// Negative days lie before the event, positive ones after it. The rule form preselects 0, so that
// entry has to stay.
constexpr AutomationOffset kAutomationOffsetChoices[] = {
    {-3, u"3 gün önce"}, {-1, u"1 gün önce"}, {0, u"Aynı gün"},
    {1, u"1 gün sonra"}, {3, u"3 gün sonra"},
};

// The rule form preselects "10:00" and also falls back to it, so it has to stay among these.
constexpr QStringView kAutomationTimeChoices[] = {u"09:00", u"10:00", u"14:00", u"18:00"};

struct DeliveryStatusEntry {
    QStringView wire;
    QStringView label;
    quint32 pillArgb;
};

constexpr quint32 kDeliveredPill = hues::kForest600;
constexpr quint32 kQueuedPill = hues::kMaterialAmber900;
constexpr quint32 kFailedPill = hues::kMaterialRed900;

// Three waiting states share one label and colour. FAILED has no entry here: it takes the fallback
// in deliveryStatusBadge().
constexpr DeliveryStatusEntry kDeliveryStatusLabels[] = {
    {u"SENT", u"Gönderildi", kDeliveredPill}, {u"DELIVERED", u"İletildi", kDeliveredPill},
    {u"QUEUED", u"Kuyrukta", kQueuedPill},    {u"PROCESSING", u"Kuyrukta", kQueuedPill},
    {u"PENDING", u"Kuyrukta", kQueuedPill},
};

} // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it.
std::span<const WireLabel> automationTriggers()
{
    return kAutomationTriggerLabels;
}

QString triggerLabel(const QString& trigger)
{
    return wire_labels::labelOrValue(kAutomationTriggerLabels, trigger);
}

std::span<const AutomationOffset> automationOffsets()
{
    return kAutomationOffsetChoices;
}

std::span<const QStringView> automationTimes()
{
    return kAutomationTimeChoices;
}

QString automationSummary(const CommunicationAutomationItem& rule)
{
    // An absent template name and an empty one both become a dash. A DUES_CREATED rule without a
    // name at 10:00 reads "Aidat oluşturulduğunda · Şablon: — · Saat: 10:00".
    const QString templateName =
        rule.templateName && !rule.templateName->isEmpty() ? *rule.templateName : u"—"_s;
    return triggerLabel(rule.triggerEvent) + u" · Şablon: "_s + templateName + u" · Saat: "_s
           + rule.scheduleTime;
}

DeliveryStatusBadge deliveryStatusBadge(const QString& status)
{
    if (const auto* entry = wire_labels::entryFor(kDeliveryStatusLabels, status))
        return {entry->label.toString(), entry->pillArgb};
    return {u"Başarısız"_s, kFailedPill};
}

bool canRetryDelivery(const QString& status)
{
    // An exact match, narrower than the badge: an unknown state is shown as a failure too, but
    // can't be retried.
    return status == u"FAILED";
}

QString channelSettingTitle(const QString& channel)
{
    if (channel == u"EMAIL")
        return u"E-posta (Resend)"_s;
    if (channel == u"WHATSAPP")
        return u"WhatsApp Business Platform"_s;
    return u"SMS Entegrasyonu"_s;
}

QString channelIcon(const QString& channel)
{
    if (channel == u"EMAIL")
        return u"mail_outline"_s;
    if (channel == u"WHATSAPP")
        return u"chat_bubble_outline"_s;
    return u"sms"_s;
}

QString channelSettingDetail(const ChannelSettingItem& channel)
{
    // The masked summary comes first whatever isConfigured says; the flag only chooses between the
    // two fallback texts.
    if (channel.maskedDetails && !channel.maskedDetails->isEmpty())
        return *channel.maskedDetails;
    return channel.isConfigured ? u"Sağlayıcı hazır"_s : u"Kimlik doğrulama bekleniyor"_s;
}

// Unlike the title and icon, which treat every other channel as SMS, this needs the exact "SMS".
// An unknown channel therefore gets an SMS card without a set-up button.
ChannelSetup channelSetup(const QString& channel)
{
    if (channel == u"WHATSAPP")
        return ChannelSetup::WhatsApp;
    if (channel == u"SMS")
        return ChannelSetup::Sms;
    return ChannelSetup::None;
}

std::optional<QString> channelSetupLabel(const ChannelSettingItem& channel)
{
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when a set-up kind is added.
    switch (channelSetup(channel.channel)) {
    case ChannelSetup::WhatsApp:
        return channel.isConfigured ? u"Numara/Hesap Değiştir"_s : u"WhatsApp Bağla"_s;
    case ChannelSetup::Sms:
        return channel.isConfigured ? u"SMS Ayarlarını Düzenle"_s : u"SMS Sağlayıcı Bağla"_s;
    case ChannelSetup::None:
        break;
    }
    return std::nullopt;
}

} // namespace velmora::communication_rules
