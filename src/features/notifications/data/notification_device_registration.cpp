/*
 * Connects the session's sign-in and logout steps to the notification service and the device list.
 * Sign-in only waits for the desktop presentation to be prepared. Logout lists the user's devices,
 * filters them by this installation's id and revokes the matches in sequence, and a failure on
 * that path ends in a log line instead of reaching the caller.
 */
#include "features/notifications/data/notification_device_registration.h"

#include "core/async/futures.h"
#include "features/notifications/data/notification_repository.h"
#include "features/notifications/data/push_notification_service.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDevices, "velmora.notifications.devices", QtInfoMsg)

namespace velmora {

namespace {

// Revokes `ids` from `next` on, one at a time; the first failure ends the chain with it.
QFuture<void> revokeFrom(std::shared_ptr<NotificationRepository> repository, QStringList ids,
                         qsizetype next)
{
    // Ends the recursion; an empty list finishes here at once. With three ids whose second fails,
    // the first is revoked and the third is not requested.
    if (next >= ids.size())
        return readyFuture();
    const QString id = ids.at(next);
    // The continuation holds the repository, which keeps it alive until the last request, and
    // `unwrap` makes the outer future wait for the nested steps.
    return repository->revokeDevice(id)
        .then([repository, ids = std::move(ids), next]() mutable {
            return revokeFrom(std::move(repository), std::move(ids), next + 1);
        })
        .unwrap();
}

} // namespace

NotificationDeviceRegistration::NotificationDeviceRegistration(
    PushNotificationService& notifications)
    : m_notifications(notifications)
{
}

QFuture<void> NotificationDeviceRegistration::syncAuthenticatedDevice(ApiClient&)
{
    // Drops the flag but not an error: a failed preparation still fails this future.
    return m_notifications.syncAuthenticatedDevice().then([](bool) {});
}

QFuture<void> NotificationDeviceRegistration::revokeAuthenticatedDevice(ApiClient& client)
{
    const QString installation = m_notifications.installationId();
    // Shared because the requests outlive this call. The repository holds only a reference to
    // `client`, which must stay alive until the chain ends.
    auto repository = std::make_shared<NotificationRepository>(client);
    QFuture<void> revoked =
        repository->listDevices()
            .then([repository, installation](const QList<NotificationDevice>& devices) {
                return revokeFrom(repository, devicesToRevoke(devices, installation), 0);
            })
            .unwrap();
    // The logout goes on whatever happens here.
    return revoked.then([](QFuture<void> done) {
        try {
            // A continuation that takes the future itself also runs after a failure; waiting on it
            // rethrows the stored exception, which is caught here.
            done.waitForFinished();
        } catch (...) {
            qCInfo(lcDevices) << "this installation's devices were not all revoked";
        }
    });
}

QStringList devicesToRevoke(const QList<NotificationDevice>& devices, const QString& installationId)
{
    QStringList ids;
    for (const NotificationDevice& device : devices) {
        // An empty `installationId` in the device never equals the given text, so a device of
        // unknown origin is left alone.
        if (device.installationId == installationId && device.enabled && device.id)
            ids.append(*device.id);
    }
    return ids;
}

} // namespace velmora
