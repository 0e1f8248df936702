#pragma once

#include "features/tenant/communication/data/channel_setting_item.h"
#include "features/tenant/communication/data/communication_automation_item.h"
#include "shared/format/wire_labels.h"

#include <optional>
#include <QString>
#include <span>

// How the templates, automatic rules, history and channel tabs read their records: labels,
// badges, the card grid and what each channel card offers.
namespace velmora::communication_rules {

// The six events a rule can follow, in the order the rule dialog offers them.
std::span<const WireLabel> automationTriggers();
// The trigger's label, or the trigger as sent when it is none of the six.
QString triggerLabel(const QString& trigger);

struct AutomationOffset {
    int days;
    QStringView label;
};
// "3 gün önce" … "3 gün sonra", earliest first.
std::span<const AutomationOffset> automationOffsets();
// The times of day a rule can send at ("HH:mm").
std::span<const QStringView> automationTimes();

// "<trigger> · Şablon: <template or —> · Saat: <time>".
QString automationSummary(const CommunicationAutomationItem& rule);

// A delivery state as the history's badge shows it: its label and the pill's fixed colour (ARGB;
// the label takes its readable shade); every state it does not know reads as a failure.
struct DeliveryStatusBadge {
    QString label;
    quint32 pillArgb = 0;
};
DeliveryStatusBadge deliveryStatusBadge(const QString& status);
// Only a failed delivery can be queued again.
bool canRetryDelivery(const QString& status);

// The channel card's title; any channel other than e-mail and WhatsApp reads as SMS.
QString channelSettingTitle(const QString& channel);
// The Material icon of a channel: envelope, chat bubble, or the SMS icon for any other.
QString channelIcon(const QString& channel);
// The service's masked summary, else whether the provider is ready or waits for its set-up.
QString channelSettingDetail(const ChannelSettingItem& channel);
// The set-up a card opens: WhatsApp's or SMS's dialog; e-mail and unknown channels none.
enum class ChannelSetup { None, WhatsApp, Sms };
ChannelSetup channelSetup(const QString& channel);
// The label of the card's set-up button, none when it has no button.
std::optional<QString> channelSetupLabel(const ChannelSettingItem& channel);

} // namespace velmora::communication_rules
