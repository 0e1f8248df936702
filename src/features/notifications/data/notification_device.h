#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A device the service holds for the signed-in user. A key of another kind than its own reads
// as none (a textual id or installation) or as not enabled (anything but the JSON true).
struct NotificationDevice {
    std::optional<QString> id; // none: the device cannot be revoked
    std::optional<QString> installationId;
    bool enabled = false;

    static NotificationDevice fromJson(const QJsonObject& json);
};

} // namespace velmora
