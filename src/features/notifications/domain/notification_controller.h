#pragma once

#include "core/time/timer_factory.h"
#include "features/notifications/data/notification_inbox.h"
#include "features/notifications/data/notification_repository.h"

#include <chrono>
#include <exception>
#include <optional>
#include <QFuture>
#include <QObject>
#include <QSet>

namespace velmora {

class ApiClient;
class PushNotificationService;

// The signed-in user's inbox while a workspace shows its bell: it loads the first page, polls it
// every 45 seconds and on every refresh signal of the notification service, pages back in time
// and marks entries read. Entries that a poll finds for the first time go to the desktop
// notifications; the first page of a new controller only sets what counts as known.
//
// The state is loading, data or error; loading and error keep the inbox shown before as their
// value. Refreshes may overlap (a poll, a signal, the user): each takes a generation when it
// starts, and one that finishes after a newer one has already taken effect is dropped, so the
// known entries never go back and no entry is announced twice.
class NotificationController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationController)

public:
    enum class Status { Loading, Data, Error };

    static constexpr std::chrono::seconds kPollInterval{45};

    // Without an access token on `client` the inbox stays empty: nothing is loaded, polled or
    // listened to for the life of this controller. With one, the first page starts loading.
    NotificationController(ApiClient& client, PushNotificationService& notifications,
                           TimerFactory& timers, QObject* parent = nullptr);
    ~NotificationController() override;

    Status status() const { return m_status; }
    // The inbox the state carries (in loading and error too, once one was loaded).
    const std::optional<NotificationInbox>& inbox() const { return m_inbox; }
    // The failure of the error state.
    std::exception_ptr error() const { return m_error; }
    int unreadCount() const { return m_inbox ? m_inbox->unreadCount : 0; }
    // Whether this controller polls (it was built with an access token).
    bool isPolling() const { return m_polling; }
    // The inbox's data access, for the preferences.
    NotificationRepository repository() const { return m_repository; }

    // Loads the first page again; unless silent, the state shows loading meanwhile. A failure
    // becomes the error state, except that a silent one keeps an inbox already shown. The
    // future never fails.
    QFuture<void> refresh(bool silent = false);
    // Appends the next page's entries not shown yet and takes its counts. Does nothing without
    // a further page; a failure reaches the caller and changes nothing.
    QFuture<void> loadMore();
    // Marks an unread entry read (an entry already read sends nothing), then refreshes silently.
    // A failure of the mark reaches the caller.
    QFuture<void> markRead(const AppNotification& entry);
    QFuture<void> markAllRead();

signals:
    // The state, the inbox or both changed.
    void changed();

private:
    void schedulePoll();
    void applyPage(quint64 generation, NotificationInbox page);
    void applyFailure(quint64 generation, bool silent, std::exception_ptr error);
    void setStatus(Status status);

    ApiClient& m_client;
    PushNotificationService& m_notifications;
    TimerFactory& m_timers;
    NotificationRepository m_repository;
    bool m_polling = false;
    TimerHandle m_poll;

    Status m_status = Status::Data;
    std::optional<NotificationInbox> m_inbox;
    std::exception_ptr m_error;
    // None until the first page arrived.
    std::optional<QSet<QString>> m_known;
    quint64 m_startedGeneration = 0;
    quint64 m_appliedGeneration = 0;
    std::optional<QFuture<void>> m_loadingMore;
};

} // namespace velmora
