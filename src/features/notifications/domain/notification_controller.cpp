/*
 * Keeps the inbox current by reloading its first page on a timer, on a signal and on demand, and
 * merges older pages into it. Each reload goes through refresh, which numbers it and hands the
 * answer to applyPage or applyFailure; these compare the number with the last applied one, so a
 * late answer cannot take the inbox backwards. Loading older pages runs outside this numbering and
 * merges into whatever inbox is held when the page arrives. Marking entries read edits nothing
 * locally and relies on a silent reload.
 */
#include "features/notifications/domain/notification_controller.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "core/network/tenant_interceptor.h"
#include "features/notifications/data/push_notification_service.h"

#include <memory>
#include <QPointer>
#include <QPromise>

namespace velmora {

namespace {

// The company changed while the request was out, and the client called its answer off. The inbox
// is the user's, not the company's: such a load is asked for again instead of failing.
bool isCompanySwitch(const std::exception_ptr& error)
{
    // Rethrowing is the way to look inside an exception_ptr. The kind alone does not decide: a
    // cancellation with another message still counts as a failure.
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& failure) {
        return failure.kind() == HttpErrorKind::Cancel
               && failure.message() == TenantInterceptor::kSwitchMessage;
    } catch (...) {
        return false;
    }
}

} // namespace

NotificationController::NotificationController(ApiClient& client,
                                               PushNotificationService& notifications,
                                               TimerFactory& timers, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_notifications(notifications)
    , m_timers(timers)
    , m_repository(client)
{
    // Signed out, the inbox gets an empty value rather than none, so the data state has something
    // to show, and m_polling stays false, which turns later refreshes into no-ops.
    if (!m_client.hasAccessToken()) {
        m_inbox = NotificationInbox{};
        return;
    }
    // Must be set before the first refresh below, which returns at once while it is false.
    m_polling = true;
    schedulePoll();
    connect(&m_notifications, &PushNotificationService::refreshRequested, this,
            [this] { refresh(true); });
    refresh();
}

NotificationController::~NotificationController() = default;

void NotificationController::schedulePoll()
{
    // A single shot that arms its successor first, so polling goes on through a tick without a
    // token and loads again once there is one.
    m_poll = m_timers.singleShot(kPollInterval, [this] {
        schedulePoll(); // replaces the handle of this very call, which the timers allow
        if (m_client.hasAccessToken())
            refresh(true);
    });
}

QFuture<void> NotificationController::refresh(bool silent)
{
    if (!m_polling)
        return readyFuture(); // built signed out: the inbox stays empty
    // Taken before the request goes out, so the numbers follow the order of starting, not of
    // answering: when load 2 is applied first, load 1 finds 1 <= 2 and is dropped.
    const quint64 generation = ++m_startedGeneration;
    if (!silent)
        setStatus(Status::Loading);
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> finished = done->future();
    whenDone(
        m_repository.list(0), this,
        [this, generation, done](NotificationInbox page) {
            applyPage(generation, std::move(page));
            done->finish();
        },
        [this, generation, silent, done](std::exception_ptr error) {
            if (isCompanySwitch(error)) {
                // The repeated load takes a new generation of its own, and this call's future ends
                // with it, so the caller waits across the switch.
                forwardTo(refresh(silent), done);
                return;
            }
            applyFailure(generation, silent, error);
            done->finish();
        });
    return finished;
}

void NotificationController::applyPage(quint64 generation, NotificationInbox page)
{
    if (generation <= m_appliedGeneration)
        return; // a newer load has taken effect already
    m_appliedGeneration = generation;
    QSet<QString> ids;
    QList<AppNotification> unseen;
    for (const AppNotification& entry : std::as_const(page.items)) {
        ids.insert(entry.id);
        // With a and b known, a page of c, a, b announces c alone. Before the first page m_known
        // holds no value, so nothing is announced.
        if (m_known && !m_known->contains(entry.id))
            unseen.append(entry);
    }
    m_known = std::move(ids);
    if (!unseen.isEmpty())
        m_notifications.showWindowsNewNotifications(unseen);
    // The page takes the inbox's place as a whole, next offset included, so loadMore goes on from
    // this first page.
    m_inbox = std::move(page);
    m_error = nullptr;
    m_status = Status::Data;
    emit changed();
}

void NotificationController::applyFailure(quint64 generation, bool silent, std::exception_ptr error)
{
    if (generation <= m_appliedGeneration)
        return;
    // A silent refresh that failed leaves what is shown as it is; a newer load may still take
    // effect after it.
    if (silent && m_inbox)
        return;
    // A shown error counts as applied too, so an older load that answers later cannot replace it.
    m_appliedGeneration = generation;
    m_error = std::move(error);
    m_status = Status::Error;
    emit changed();
}

void NotificationController::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit changed();
}

QFuture<void> NotificationController::loadMore()
{
    if (m_loadingMore && !m_loadingMore->isFinished())
        return *m_loadingMore; // the same page is on its way already
    // Paging needs both a further page and the offset to ask for.
    if (!m_inbox || !m_inbox->hasMore || !m_inbox->nextOffset)
        return readyFuture();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // Stored before the request starts, so a second call meanwhile gets this future instead of
    // asking for the same page again.
    m_loadingMore = done->future();
    whenDone(
        m_repository.list(*m_inbox->nextOffset), this,
        [this, done](const NotificationInbox& page) {
            // Starts from the inbox held now, not the one at the time of the request, since a
            // refresh may have replaced it. Entries shown already are skipped because offsets
            // shift: with a and b shown and a new entry on top, offset 2 begins with b again.
            NotificationInbox merged = m_inbox.value_or(NotificationInbox{});
            QSet<QString> shown;
            for (const AppNotification& entry : std::as_const(merged.items))
                shown.insert(entry.id);
            for (const AppNotification& entry : page.items) {
                if (!shown.contains(entry.id)) {
                    shown.insert(entry.id);
                    merged.items.append(entry);
                }
            }
            merged.unreadCount = page.unreadCount;
            merged.hasMore = page.hasMore;
            merged.nextOffset = page.nextOffset;
            m_inbox = std::move(merged);
            m_error = nullptr;
            m_status = Status::Data;
            emit changed();
            done->finish();
        },
        [done](std::exception_ptr error) {
            done->setException(error);
            done->finish();
        });
    return *m_loadingMore;
}

QFuture<void> NotificationController::markRead(const AppNotification& entry)
{
    if (!entry.isUnread())
        return readyFuture();
    // The continuation is not tied to the controller's life, so it holds a QPointer and ends
    // quietly when the controller is gone. Unwrapping makes the returned future wait for the
    // refresh as well; a failed request skips the continuation and reaches the caller.
    return m_repository.markRead(entry.id)
        .then([self = QPointer<NotificationController>(this)] {
            return self ? self->refresh(true) : readyFuture();
        })
        .unwrap();
}

QFuture<void> NotificationController::markAllRead()
{
    // Unlike markRead, this sends its request whatever the unread count says.
    return m_repository.markAllRead()
        .then([self = QPointer<NotificationController>(this)] {
            return self ? self->refresh(true) : readyFuture();
        })
        .unwrap();
}

} // namespace velmora

#include "moc_notification_controller.cpp"
