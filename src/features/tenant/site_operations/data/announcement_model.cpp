/*
 * Reads one announcement from JSON, requiring id, title, body and category and giving the other
 * fields a fallback.
 */
#include "features/tenant/site_operations/data/announcement_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

AnnouncementModel AnnouncementModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    AnnouncementModel announcement;
    announcement.id = json::requireString(json, u"id");
    announcement.propertyId = json::optionalString(json, u"property_id");
    announcement.propertyName = json::optionalString(json, u"property_name");
    announcement.title = json::requireString(json, u"title");
    announcement.body = json::requireString(json, u"body");
    announcement.category = json::requireString(json, u"category");
    announcement.isPinned = json::boolOr(json, u"is_pinned", false);
    // Only this field uses the passed time, so publishedAt has a value even without the key,
    // whereas a missing expiry stays an empty optional.
    announcement.publishedAt = instant_rules::localOr(json, u"published_at", now);
    announcement.expiresAt = instant_rules::optionalLocal(json, u"expires_at");
    // The expired flag is taken as sent and not worked out from expiresAt and now.
    announcement.isExpired = json::boolOr(json, u"is_expired", false);
    announcement.isArchived = json::boolOr(json, u"is_archived", false);
    announcement.authorName = json::optionalString(json, u"author_name");
    return announcement;
}

} // namespace velmora
