/*
 * Presents inbox entries as desktop toasts, relays their activations and keeps the installation's
 * identity. Showing a batch first prepares the platform, then works through the entry ids one
 * after the other. An activation comes back through `dispatchAction`, which either stores and
 * announces a key or asks for a refresh. Continuations hold a QPointer to the service, so one that
 * runs after its destruction does nothing.
 */
#include "features/notifications/data/push_notification_service.h"

#include "core/async/futures.h"
#include "core/platform/desktop_notifications.h"
#include "core/platform/preferences.h"
#include "features/notifications/data/app_notification.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>

// Info is the lowest level enabled by default, so the messages about toasts that were not shown
// appear without a filter rule.
Q_LOGGING_CATEGORY(lcToasts, "velmora.notifications.desktop", QtInfoMsg)

namespace velmora {

PushNotificationService::PushNotificationService(Preferences& preferences,
                                                 DesktopNotifications& desktop, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_desktop(desktop)
{
}

PushNotificationService::~PushNotificationService() = default;

QFuture<void> PushNotificationService::initializeLocalPresentation()
{
    if (m_presentationReady)
        return readyFuture();
    // Callers that arrive during preparation share its future, so the platform is not initialized
    // twice. A finished but failed attempt leaves `m_presentationReady` false, and the next call
    // tries again.
    if (m_preparing && !m_preparing->isFinished())
        return *m_preparing;

    DesktopNotifications::Registration registration{
        .appName = kAppName.toString(),
        .appId = kAppId.toString(),
        .activationGuid = kActivationGuid.toString(),
        // The platform may report an activation from its own thread: act on it on ours.
        .onActivated =
            [this](const QString& payload) {
                QMetaObject::invokeMethod(this, [this, payload] { dispatchAction(payload); });
            },
    };
    QFuture<void> started;
    try {
        started = m_desktop.initialize(registration);
    } catch (...) {
        // Turns a direct throw into a failed future, so callers meet both kinds of failure in the
        // same place.
        started = failedFuture<void>(std::current_exception());
    }
    // Not then(this, …): in Qt 6.4 that asserts when this service is gone before the platform
    // answers.
    m_preparing = started.then([self = QPointer<PushNotificationService>(this)] {
        if (self)
            self->m_presentationReady = true;
    });
    return *m_preparing;
}

void PushNotificationService::dispatchAction(const std::optional<QString>& key)
{
    // No key, an empty one and `kRefreshKey` all mean a refresh and leave a pending action
    // untouched.
    if (key && !key->isEmpty() && *key != kRefreshKey) {
        // Stored before the signal goes out, so that a listener connected too late can still fetch
        // it with `takePendingAction`. A newer key replaces one not yet taken; emitting the signal
        // does not clear it.
        m_pendingAction = key;
        // Queued, so the slots run from the event loop and not inside the caller.
        QMetaObject::invokeMethod(
            this, [this, action = *key] { emit actionDispatched(action); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { emit refreshRequested(); }, Qt::QueuedConnection);
}

std::optional<QString> PushNotificationService::takePendingAction()
{
    // Hands the key out once; a second call without a new dispatch returns none.
    return std::exchange(m_pendingAction, std::nullopt);
}

QString PushNotificationService::installationId()
{
    if (m_installationId)
        return *m_installationId;
    std::optional<QString> stored = m_preferences.value(kInstallationIdKey.toString());
    // A missing or too short id is replaced and saved. Devices listed under the former id then no
    // longer match this installation at logout.
    if (!stored || stored->size() < kShortestKeptInstallationId) {
        QByteArray bytes(kInstallationIdBytes, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
        // Hex doubles the length, so twice `kInstallationIdBytes` must not fall below
        // `kShortestKeptInstallationId`; otherwise each start would make a new id.
        stored = QString::fromLatin1(bytes.toHex());
        m_preferences.setValue(kInstallationIdKey.toString(), *stored);
    }
    m_installationId = stored;
    return *m_installationId;
}

QFuture<void>
PushNotificationService::showWindowsNewNotifications(const QList<AppNotification>& entries)
{
    QStringList ids;
    // `first` requires a count within the list, hence the `qMin` for batches smaller than the
    // limit. Only the ids go on, as the toasts show fixed texts.
    for (const AppNotification& entry : entries.first(qMin(entries.size(), kMostToastsPerBatch)))
        ids.append(entry.id);
    if (ids.isEmpty())
        return readyFuture();
    QFuture<void> shown =
        initializeLocalPresentation()
            .then([self = QPointer<PushNotificationService>(this), ids = std::move(ids)] {
                return self ? self->showEach(ids) : readyFuture();
            })
            .unwrap();
    // Failures of preparation and of single toasts both arrive here and are logged, so the
    // caller's future finishes normally.
    return shown.then([](QFuture<void> done) {
        try {
            done.waitForFinished();
        } catch (const std::exception& error) {
            qCInfo(lcToasts) << "desktop notifications not shown:" << error.what();
        } catch (...) {
            qCInfo(lcToasts) << "desktop notifications not shown";
        }
    });
}

// Takes the list by value and consumes it from the front. The next toast waits for the previous
// one, and a failure drops the rest: if the second of three fails, the third is not tried.
QFuture<void> PushNotificationService::showEach(QStringList entryIds)
{
    if (entryIds.isEmpty())
        return readyFuture();
    const QString id = entryIds.takeFirst();
    QFuture<void> shown;
    try {
        shown =
            m_desktop.show(toastIdentity(id), kToastTitle.toString(), kToastBody.toString(), id);
    } catch (...) {
        return failedFuture<void>(std::current_exception());
    }
    return shown
        .then([self = QPointer<PushNotificationService>(this), rest = std::move(entryIds)] {
            return self ? self->showEach(rest) : readyFuture();
        })
        .unwrap();
}

QFuture<bool> PushNotificationService::syncAuthenticatedDevice()
{
    // A successful preparation always answers false; a failed one fails the future instead.
    return initializeLocalPresentation().then([] { return false; });
}

int PushNotificationService::toastIdentity(QStringView entryId)
{
    // 32-bit FNV-1a over the UTF-8 bytes: stable across runs and builds, unlike qHash.
    quint32 hash = 2166136261u;
    for (const char byte : entryId.toUtf8()) {
        // The cast prevents sign extension: where char is signed, the byte 0xC3 would otherwise
        // enter the XOR as 0xFFFFFFC3 and change the hash.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    // Clears the top bit so that the result is never negative: "a" hashes to 0xE40C292C and gives
    // 0x640C292C, or 1678518572. Different ids can still share a number.
    return static_cast<int>(hash & 0x7fffffffu);
}

} // namespace velmora

#include "moc_push_notification_service.cpp"
