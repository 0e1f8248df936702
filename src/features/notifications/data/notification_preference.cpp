/*
 * Reads one category's channel switches from JSON.
 */
#include "features/notifications/data/notification_preference.h"

#include "core/json/json_reader.h"

namespace velmora {

NotificationPreference NotificationPreference::fromJson(const QJsonObject& json)
{
    NotificationPreference preference;
    // The category text must be present, but an unknown one falls back to System.
    preference.category = notificationCategoryFromWire(json::requireString(json, u"category"));
    // A body with only FINANCE and a false `email_enabled` gives email off and the other three
    // channels on.
    preference.emailEnabled = json::boolOr(json, u"email_enabled", true);
    preference.mobilePushEnabled = json::boolOr(json, u"mobile_push_enabled", true);
    preference.webPushEnabled = json::boolOr(json, u"web_push_enabled", true);
    preference.windowsPushEnabled = json::boolOr(json, u"windows_push_enabled", true);
    return preference;
}

} // namespace velmora
