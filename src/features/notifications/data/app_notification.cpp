/*
 * Turns one JSON inbox entry into a value with typed severity and local times.
 */
#include "features/notifications/data/app_notification.h"

#include "core/json/json_reader.h"

namespace velmora {

AppNotification AppNotification::fromJson(const QJsonObject& json)
{
    AppNotification entry;
    entry.id = json::requireString(json, u"id");
    json::requireString(json, u"event_key"); // required by the wire, not kept
    // An unknown or absent severity does not reject the entry; it becomes Info.
    entry.severity = notificationSeverityFromWire(json::optionalString(json, u"severity"));
    entry.title = json::requireString(json, u"title");
    entry.body = json::requireString(json, u"body");
    entry.actionKey = json::optionalString(json, u"action_key");
    json::optionalString(json, u"entity_type");
    json::optionalString(json, u"entity_id");
    // Only the representation changes, not the instant: 12:00 UTC becomes 15:00 in a UTC+3 zone.
    entry.createdAt = json::requireInstant(json, u"created_at").toLocalTime();
    // Without a read time `readAt` stays empty, which is what `isUnread()` tests.
    if (const std::optional<QDateTime> read = json::optionalInstant(json, u"read_at"))
        entry.readAt = read->toLocalTime();
    return entry;
}

} // namespace velmora
