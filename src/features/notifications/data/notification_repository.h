#pragma once

#include "features/notifications/data/notification_category.h"
#include "features/notifications/data/notification_device.h"
#include "features/notifications/data/notification_inbox.h"
#include "features/notifications/data/notification_inputs.h"
#include "features/notifications/data/notification_preference.h"

#include <QFuture>
#include <QList>

namespace velmora {

class ApiClient;

// The signed-in user's notifications on the service: the inbox and its read marks, the channel
// preferences per category and the user's registered devices. They belong to the user, not to a
// company, so no call names one.
class NotificationRepository final {
public:
    static constexpr int kPageSize = 40;

    explicit NotificationRepository(ApiClient& client);

    // The page of up to 40 entries from `offset`.
    QFuture<NotificationInbox> list(int offset = 0);
    QFuture<void> markRead(const QString& id);
    QFuture<void> markAllRead();

    QFuture<QList<NotificationPreference>> listPreferences();
    // Sends only the switches `change` sets; the answer is the category's preference as stored.
    QFuture<NotificationPreference> updatePreference(NotificationCategory category,
                                                     const NotificationPreferenceChange& change);

    QFuture<QList<NotificationDevice>> listDevices();
    QFuture<void> revokeDevice(const QString& id);

private:
    ApiClient& m_client;
};

} // namespace velmora
