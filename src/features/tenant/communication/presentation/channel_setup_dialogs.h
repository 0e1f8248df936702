#pragma once

#include "features/tenant/communication/data/channel_setting_item.h"
#include "features/tenant/communication/data/communication_inputs.h"

#include <optional>
#include <QFuture>

class QWidget;

namespace velmora {

// The sender details of the SMS and WhatsApp channels. Only the sender's identity and what the
// provider needs to find the account are asked; tokens, keys and gateway addresses stay on the
// service. Neither checks its fields: blanks are handed over as empty texts.

// "SMS Başlığı": the change for "SMS" with "generic_sms" and {"sender_title"}.
QFuture<std::optional<ChannelUpdate>> showSmsChannelDialog(QWidget* context,
                                                           const ChannelSettingItem& channel);
// The sender number and Meta's phone-number id: the change for "WHATSAPP" with
// "whatsapp_cloud" and {"phone_number_id"}. The stored id is not shown again.
QFuture<std::optional<ChannelUpdate>> showWhatsAppChannelDialog(QWidget* context,
                                                                const ChannelSettingItem& channel);

} // namespace velmora
