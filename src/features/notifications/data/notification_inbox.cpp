/*
 * Reads one inbox page from JSON, with defaults for the counters and flags.
 */
#include "features/notifications/data/notification_inbox.h"

#include "core/json/json_reader.h"

namespace velmora {

NotificationInbox NotificationInbox::fromJson(const QJsonObject& json)
{
    NotificationInbox inbox;
    inbox.items = json::listOf<AppNotification>(json::arrayOrEmpty(json, u"items"));
    inbox.unreadCount = json::intOr(json, u"unread_count", 0, json::kCountRange);
    inbox.hasMore = json::boolOr(json, u"has_more", false);
    // Stays empty when no offset is given, which differs from 0, the start of the first page.
    inbox.nextOffset = json::optionalInt(json, u"next_offset", json::kCountRange);
    return inbox;
}

} // namespace velmora
