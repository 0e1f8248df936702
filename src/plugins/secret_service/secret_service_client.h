#pragma once

#include "core/time/timer_factory.h"
#include "plugins/crypto/crypto_provider.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QFuture>
#include <QMap>
#include <QObject>
#include <vector>

class QDBusMessage;
class QDBusVariant;

namespace velmora {

// A client of the freedesktop Secret Service (gnome-keyring, KWallet, KeePassXC) over D-Bus:
// finds items by their attributes, reads, stores and deletes them, unlocking a locked collection
// through the service's own prompt. Secrets travel encrypted (a SessionCipher from `crypto`); the
// session is opened when the first secret is read or written, so a lookup that finds nothing costs
// a single call (and no key: a first start never loads the crypto library's session code).
// Operations keep the order they were asked in: look-ups run side by side, while a store or clear
// waits for what came before it and holds back what comes after; a prompt nobody answers is
// therefore given up (and dismissed) after kPromptTimeout. Only the encrypted transfer is offered:
// a service that refuses it fails every read and write. Failures arrive as SecureStorageError and
// never carry a secret.
class SecretServiceClient final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecretServiceClient)

public:
    using Attributes = QMap<QString, QString>;
    // The platform's handle of the window a prompt belongs to (an X11 window id in decimal), or
    // an empty text for none.
    using WindowId = std::function<QString()>;

    static constexpr std::chrono::seconds kPromptTimeout{60};

    // Prompt time-outs run on the event loop's timers, or on `timers` where given (tests).
    SecretServiceClient(std::shared_ptr<const CryptoProvider> crypto, QDBusConnection bus,
                        QObject* parent = nullptr);
    SecretServiceClient(std::shared_ptr<const CryptoProvider> crypto, QDBusConnection bus,
                        TimerFactory& timers, QObject* parent = nullptr);
    ~SecretServiceClient() override;

    // Asked each time the service prompts, so that its dialog can sit over our window.
    void setWindowIdProvider(WindowId windowId);

    // The secret of the item carrying all `attributes`, or nullopt when there is none. Of
    // several such items the most recently modified wins, and of those modified in the same
    // second the one whose object path sorts first.
    QFuture<std::optional<QByteArray>> lookup(const Attributes& attributes);
    // Stores `secret` in the default collection, replacing an item with the same attributes.
    QFuture<void> store(const QString& label, const Attributes& attributes,
                        const QByteArray& secret, const QString& contentType);
    // Deletes every item carrying all `attributes`; none is not a failure.
    QFuture<void> clear(const Attributes& attributes);

private slots:
    // D-Bus signals connect by signature only; there is no member-pointer form.
    void onPromptCompleted(const QDBusMessage& signal);

private:
    using Failure = std::function<void(const QString& reason)>;
    template <typename T> using Next = std::function<void(T)>;
    using Job = std::function<void(std::function<void()> finished)>;

    enum class Access { Shared, Exclusive };
    template <typename T> class Outcome;

    // Runs `start(Outcome<T>)` in its turn; the outcome settles the returned future.
    template <typename T, typename Start> QFuture<T> queued(Access access, Start start);
    void enqueue(Access access, Job job);
    void startJobs();
    void call(const QString& path, const QString& interface, const QString& method,
              const QVariantList& arguments, Next<const QDBusMessage&> onReply, Failure onFailure);
    void openSession(std::function<void()> next, Failure onFailure);
    // Sends OpenSession with our half of the exchange; `settle` gets the failure or nullptr.
    void requestSession(std::shared_ptr<SessionCipher> cipher,
                        std::function<void(const QString*)> settle);
    void findUnlocked(const Attributes& attributes, Next<QList<QDBusObjectPath>> next,
                      Failure onFailure);
    void unlock(const QList<QDBusObjectPath>& objects, Next<QList<QDBusObjectPath>> next,
                Failure onFailure);
    // Waits for the service's prompt, if it sent one ("/" is none), and passes on its result.
    void afterPrompt(const QDBusObjectPath& prompt, Next<const QDBusVariant&> next,
                     Failure onFailure);
    struct PendingPrompt {
        QString owner;
        Next<const QDBusVariant&> next;
        Failure onFailure;
        TimerHandle timeout;
    };
    // Stops following the prompt at `path`; nullopt when it was not followed (any more).
    std::optional<PendingPrompt> takePrompt(const QString& path);
    // The item `lookup` reads among `items` (see there).
    void newest(QList<QDBusObjectPath> items, Next<QDBusObjectPath> next);
    void readSecret(const QDBusObjectPath& item, Next<QByteArray> next, Failure onFailure);
    void createItem(const QDBusObjectPath& collection, const QString& label,
                    const Attributes& attributes, const QByteArray& secret,
                    const QString& contentType, std::function<void()> next, Failure onFailure);
    void defaultCollection(Next<QDBusObjectPath> next, Failure onFailure);
    void deleteEach(QList<QDBusObjectPath> items, std::function<void()> next, Failure onFailure);

    std::shared_ptr<const CryptoProvider> m_crypto;
    QDBusConnection m_bus;
    std::unique_ptr<TimerFactory> m_ownTimers;
    TimerFactory& m_timers;
    WindowId m_windowId;
    std::shared_ptr<SessionCipher> m_cipher;
    QDBusObjectPath m_session;
    // The service's unique bus name, which prompt signals come from.
    QString m_serviceOwner;
    // The one our session was opened with: a restarted service knows nothing of that session.
    QString m_sessionOwner;
    // By the prompt's object path.
    std::map<QString, PendingPrompt> m_prompts;
    // Look-ups running side by side share the session one of them opens.
    std::vector<std::pair<std::function<void()>, Failure>> m_sessionWaiters;
    std::deque<std::pair<Access, Job>> m_jobs;
    int m_runningShared = 0;
    bool m_runningExclusive = false;
};

} // namespace velmora
