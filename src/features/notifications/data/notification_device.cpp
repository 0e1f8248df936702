/*
 * Reads a registered device leniently, so that an ill-typed key yields an empty or disabled field.
 */
#include "features/notifications/data/notification_device.h"

#include <QJsonValue>

namespace velmora {

namespace {

std::optional<QString> deviceText(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

NotificationDevice NotificationDevice::fromJson(const QJsonObject& json)
{
    // Comparing with a JSON true keeps the number 1, the text "true" and a missing key from
    // counting as enabled.
    return {.id = deviceText(json.value(u"id")),
            .installationId = deviceText(json.value(u"installation_id")),
            .enabled = json.value(u"enabled") == QJsonValue(true)};
}

} // namespace velmora
