/*
 * Maps notification categories to their wire names and Turkish titles, and wire names back to
 * categories, from one table and one ordered list.
 */
#include "features/notifications/data/notification_category.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Built on the first call and unchanged afterwards, so references into it stay valid. Each
// enumerator needs a row, because the lookup dereferences its result without a check.
const QHash<NotificationCategory, NotificationCategoryInfo>& infos()
{
    static const QHash<NotificationCategory, NotificationCategoryInfo> table{
        {NotificationCategory::System, {u"SYSTEM"_s, u"Sistem ve güvenlik"_s}},
        {NotificationCategory::Announcement, {u"ANNOUNCEMENT"_s, u"Duyurular"_s}},
        {NotificationCategory::ServiceRequest, {u"SERVICE_REQUEST"_s, u"Talep ve mesajlar"_s}},
        {NotificationCategory::Finance, {u"FINANCE"_s, u"Aidat ve ödemeler"_s}},
    };
    return table;
}

} // namespace

const NotificationCategoryInfo& notificationCategoryInfo(NotificationCategory category)
{
    return *infos().constFind(category);
}

const QList<NotificationCategory>& notificationCategories()
{
    // Kept apart from the table because a QHash has no defined order. A category left out here
    // would also be read from the wire as System, since the search below walks this list.
    static const QList<NotificationCategory> all{
        NotificationCategory::System, NotificationCategory::Announcement,
        NotificationCategory::ServiceRequest, NotificationCategory::Finance};
    return all;
}

NotificationCategory notificationCategoryFromWire(QStringView wire)
{
    for (const NotificationCategory category : notificationCategories()) {
        if (notificationCategoryInfo(category).wire == wire)
            return category;
    }
    return NotificationCategory::System;
}

} // namespace velmora
