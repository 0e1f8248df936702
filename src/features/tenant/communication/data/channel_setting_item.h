#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One messaging channel of the company and whether it is set up. The service masks the secret
// parts of `maskedDetails` itself.
struct ChannelSettingItem {
    QString channel; // "EMAIL", "WHATSAPP", "SMS"
    std::optional<QString> senderIdentity;
    bool isConfigured = false;
    std::optional<QString> maskedDetails;

    static ChannelSettingItem fromJson(const QJsonObject& json);
};

} // namespace velmora
