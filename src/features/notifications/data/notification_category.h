#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace velmora {

// The groups the service sorts notifications into, each with its own channel preferences.
enum class NotificationCategory { System, Announcement, ServiceRequest, Finance };

struct NotificationCategoryInfo {
    QString wire;  // "SYSTEM", "ANNOUNCEMENT", …
    QString title; // shown over the category's switches
};

const NotificationCategoryInfo& notificationCategoryInfo(NotificationCategory category);
// Every category, in the service's order.
const QList<NotificationCategory>& notificationCategories();
// The category whose wire value is exactly `wire`; any other text (another letter case too) counts
// as a system notice.
NotificationCategory notificationCategoryFromWire(QStringView wire);

} // namespace velmora
