/*
 * Shows desktop notifications through asynchronous D-Bus calls and passes their activation back to
 * the application. initialize() has to succeed before show() can send anything. The reply to each
 * show() finishes its future and fills two maps, from the caller's id to the server's and from the
 * server's id to the payload. The signal handlers use the second map to find the payload, and drop
 * it once the notification closes.
 */
#include "plugins/freedesktop_notifications.h"

#include "core/async/futures.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPromise>
#include <stdexcept>

namespace velmora {

namespace {
const QString kFreedesktopNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

FreedesktopNotifications::FreedesktopNotifications() = default;
FreedesktopNotifications::~FreedesktopNotifications() = default;

QFuture<void> FreedesktopNotifications::initialize(const Registration& registration)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return failedFuture<void>(std::runtime_error("no session bus"));
    m_registration = registration;
    // A repeated call replaces the registration but keeps the interface and signal connections of
    // the first.
    if (!m_service) {
        m_service = new QDBusInterface(kFreedesktopNotificationsService, kPath,
                                       kFreedesktopNotificationsService, bus, this);
        // D-Bus signals connect by signature only; there is no member-pointer form.
        bus.connect(kFreedesktopNotificationsService, kPath, kFreedesktopNotificationsService,
                    QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        bus.connect(kFreedesktopNotificationsService, kPath, kFreedesktopNotificationsService,
                    QStringLiteral("NotificationClosed"), this,
                    SLOT(onNotificationClosed(uint, uint)));
    }
    return readyFuture();
}

QFuture<void> FreedesktopNotifications::show(int id, const QString& title, const QString& body,
                                             const QString& payload)
{
    if (!m_service)
        return failedFuture<void>(std::runtime_error("notifications are not prepared"));
    // The argument types must match the D-Bus signature of Notify, hence the unsigned 0u. That 0
    // asks for a new notification: if show(7) is answered with 42, the next show(7) sends 42 and
    // replaces it. The final -1 leaves the display time to the server.
    const QDBusPendingCall call = m_service->asyncCall(
        QStringLiteral("Notify"), m_registration.appName, m_serverIds.value(id, 0u), QString(),
        title, body, QStringList{QStringLiteral("default"), QStringLiteral("Aç")},
        QVariantMap{{QStringLiteral("desktop-entry"), m_registration.appId}}, -1);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    // With `this` as context, the callback is dropped if this object is destroyed first. The
    // promise then goes away unfinished, which cancels the future.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, promise, id, payload](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<uint> reply = *done;
                if (reply.isError()) {
                    promise->setException(std::make_exception_ptr(
                        std::runtime_error(reply.error().message().toStdString())));
                } else {
                    // The server's id is known only from the reply, so both maps are filled here
                    // and a failed call leaves them unchanged.
                    m_serverIds.insert(id, reply.value());
                    m_payloads.insert(reply.value(), payload);
                }
                promise->finish();
                done->deleteLater();
            });
    return promise->future();
}

void FreedesktopNotifications::onActionInvoked(uint notificationId, const QString& actionKey)
{
    // The signal is connected for the whole service, not for one notification, so ids without a
    // stored payload are ignored.
    if (actionKey != QStringLiteral("default") || !m_payloads.contains(notificationId))
        return;
    if (m_registration.onActivated)
        m_registration.onActivated(m_payloads.value(notificationId));
}

void FreedesktopNotifications::onNotificationClosed(uint notificationId, uint)
{
    // Removing an id that is not in the map does nothing, so no check is needed.
    m_payloads.remove(notificationId);
}

} // namespace velmora

#include "moc_freedesktop_notifications.cpp"
