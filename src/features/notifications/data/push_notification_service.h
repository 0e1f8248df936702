#pragma once

#include <optional>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace velmora {

class DesktopNotifications;
class Preferences;
struct AppNotification;

// The application's one desktop-notification service: prepares the desktop's notifications,
// turns an activated notification or an opened inbox entry into a notification action, keeps the
// last action until a shell takes it, and keeps this installation's identity. Created once by the
// composition root.
class PushNotificationService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PushNotificationService)

public:
    static constexpr QStringView kAppName = u"Velmora";
    static constexpr QStringView kAppId = u"Orvantis.Parlune";
    static constexpr QStringView kActivationGuid = u"51de3141-895d-44f6-8bf8-aac9eaad6641";
    static constexpr QStringView kInstallationIdKey = u"parlune.push.installation_id";
    static constexpr int kInstallationIdBytes = 24;
    static constexpr int kShortestKeptInstallationId = 16;
    // The key that only refreshes the inbox.
    static constexpr QStringView kRefreshKey = u"notifications";
    // Every desktop notification of a new inbox entry says the same: the entry's own texts stay
    // inside the signed-in application.
    static constexpr QStringView kToastTitle = u"Velmora: Yeni bildiriminiz var";
    static constexpr QStringView kToastBody =
        u"Ayrıntıları güvenli hesabınızdan görüntüleyebilirsiniz.";
    static constexpr int kMostToastsPerBatch = 3;

    PushNotificationService(Preferences& preferences, DesktopNotifications& desktop,
                            QObject* parent = nullptr);
    ~PushNotificationService() override;

    // Prepares the desktop's notifications once. A failure leaves them unprepared, so the next
    // call tries again; a call while one is under way joins it.
    QFuture<void> initializeLocalPresentation();
    bool isPresentationReady() const { return m_presentationReady; }

    // A key other than none, "" and "notifications" becomes the pending action and is announced
    // through actionDispatched; anything else only asks the inbox to refresh. Listeners hear of it
    // from the event loop, after this returns.
    void dispatchAction(const std::optional<QString>& key);
    // The last dispatched action, once: it is cleared by taking it.
    std::optional<QString> takePendingAction();

    // This installation's identity: kept in the preferences, created on first use (48 lower-case
    // hexadecimal digits from secure random bytes) and replaced when the stored one is too short.
    QString installationId();

    // Shows a desktop notification for each of the first three `entries`, in order, one after
    // the other, with the fixed title and body and the entry's identity as the payload. It
    // prepares the notifications first if needed. Nothing fails: a refused preparation shows
    // nothing, and a refused notification drops the rest of the batch. The future ends with the
    // batch.
    QFuture<void> showWindowsNewNotifications(const QList<AppNotification>& entries);

    // After sign-in: prepares the notifications and reports that no device was registered (the
    // inbox poll is the desktop's only source of notifications).
    QFuture<bool> syncAuthenticatedDevice();

    // The numeric identity of the notification for an inbox entry: a stable hash of the entry's
    // identity in 0 ... 2^31 - 1.
    static int toastIdentity(QStringView entryId);

signals:
    void actionDispatched(const QString& key);
    void refreshRequested();

private:
    QFuture<void> showEach(QStringList entryIds);

    Preferences& m_preferences;
    DesktopNotifications& m_desktop;
    bool m_presentationReady = false;
    std::optional<QFuture<void>> m_preparing;
    std::optional<QString> m_pendingAction;
    std::optional<QString> m_installationId;
};

} // namespace velmora
