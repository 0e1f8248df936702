/*
 * Stores, reads and deletes secrets in the desktop's Secret Service over D-Bus without blocking
 * the caller. A public operation goes through a queue that lets lookups overlap while stores and
 * clears run alone, and its steps are chained callbacks: one continuation for success, one for
 * failure, ending in an Outcome that settles the future and frees the queue slot. Secrets travel
 * encrypted under a session shared by the operations. The session is tied to the service instance
 * that last replied, so a call must have been answered before the session is checked. Steps the
 * user has to confirm wait in a map of pending prompts.
 */
#include "plugins/secret_service/secret_service_client.h"

#include "core/async/background_pool.h"
#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "core/platform/secure_storage.h"
#include "core/time/system_timer_factory.h"

#include <algorithm>
#include <memory>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPromise>

namespace {

// A secret as the service sends and takes it: (session, parameters, value, content type).
struct SecretValue {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// The order of the fields is the wire format: D-Bus sees the structure (oayays), an object path,
// two byte arrays and a string. This operator and the reading one below must keep the same order,
// or the service would reject the value or fields would be read as the wrong type.
QDBusArgument& operator<<(QDBusArgument& argument, const SecretValue& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SecretValue& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(SecretValue)

namespace velmora {

namespace {

const QString kSecretServiceClientService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kItemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// "/" stands for "no object": no prompt needed, no collection under that alias.
const QString kNoObject = QStringLiteral("/");

// A list inside a reply arrives as a still-packed QDBusArgument, which qdbus_cast unpacks. A
// missing reply argument is an invalid QVariant and gives an empty list, so callers need no
// separate check.
QList<QDBusObjectPath> objectPaths(const QVariant& argument)
{
    return qdbus_cast<QList<QDBusObjectPath>>(argument);
}

// Besides "/", an empty path counts as no object: that is what a default-constructed path holds,
// and so what a missing reply argument turns into.
bool isObject(const QDBusObjectPath& path)
{
    return !path.path().isEmpty() && path.path() != kNoObject;
}

// QtDBus can pack and unpack these types only once they are registered, so both constructors call
// this before a message can be sent. Registering again for a second client does no harm.
void registerSecretTypes()
{
    qDBusRegisterMetaType<SecretValue>();
    qDBusRegisterMetaType<SecretServiceClient::Attributes>();
}

} // namespace

// The end of one queued operation: settles its future once, then lets the queue go on.
template <typename T> class SecretServiceClient::Outcome {
public:
    Outcome(std::shared_ptr<QPromise<T>> promise, std::function<void()> finished)
        : m_promise(std::move(promise))
        , m_finished(std::move(finished))
    {
    }

    template <typename... Value> void succeed(Value&&... value) const
    {
        // An Outcome<void> succeeds without a value, and QPromise<void> has no addResult, so the
        // call must be compiled out and not merely skipped at run time.
        if constexpr (sizeof...(Value) > 0)
            m_promise->addResult(std::forward<Value>(value)...);
        m_promise->finish();
        m_finished();
    }

    void fail(const QString& reason) const
    {
        m_promise->setException(std::make_exception_ptr(
            SecureStorageError(QStringLiteral("Secure storage failed: %1").arg(reason))));
        m_promise->finish();
        m_finished();
    }

    // Packs fail() as the plain callback that the steps take. The lambda holds a copy of the
    // Outcome, so the promise stays alive as long as some step can still report a failure.
    Failure failure() const
    {
        return [outcome = *this](const QString& reason) { outcome.fail(reason); };
    }

private:
    // Shared because a QPromise cannot be copied, whereas the callbacks that carry an Outcome are
    // copied from step to step.
    std::shared_ptr<QPromise<T>> m_promise;
    std::function<void()> m_finished;
};

// Turns an asynchronous operation into a queued job with a future. The promise is started at once,
// so the future counts as running even while the job still waits its turn. `start` must see to it
// that its Outcome is settled on each path: until then the job keeps its place, and an exclusive
// one holds up the whole queue.
template <typename T, typename Start>
QFuture<T> SecretServiceClient::queued(Access access, Start start)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    enqueue(access, [promise, start = std::move(start)](std::function<void()> finished) mutable {
        start(Outcome<T>(promise, std::move(finished)));
    });
    return promise->future();
}

// This constructor brings its own timers. m_timers refers to the object m_ownTimers holds, so
// m_ownTimers has to be initialised first, which depends on the order of the members in the class
// and not on the order written here.
SecretServiceClient::SecretServiceClient(std::shared_ptr<const CryptoProvider> crypto,
                                         QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_crypto(std::move(crypto))
    , m_bus(std::move(bus))
    , m_ownTimers(std::make_unique<SystemTimerFactory>())
    , m_timers(*m_ownTimers)
{
    registerSecretTypes();
}

// Prompt timeouts run on the caller's timers here, and m_ownTimers stays empty.
SecretServiceClient::SecretServiceClient(std::shared_ptr<const CryptoProvider> crypto,
                                         QDBusConnection bus, TimerFactory& timers, QObject* parent)
    : QObject(parent)
    , m_crypto(std::move(crypto))
    , m_bus(std::move(bus))
    , m_timers(timers)
{
    registerSecretTypes();
}

SecretServiceClient::~SecretServiceClient()
{
    // The path is empty until a session has been agreed, so a client that never needed one sends
    // nothing. send() does not wait for a reply, which keeps destruction from blocking.
    if (!m_session.path().isEmpty() && m_bus.isConnected()) {
        // Closing is a courtesy: the service drops the session with our connection anyway.
        m_bus.send(QDBusMessage::createMethodCall(kSecretServiceClientService, m_session.path(),
                                                  QStringLiteral("org.freedesktop.Secret.Session"),
                                                  QStringLiteral("Close")));
    }
}

// The provider is asked anew for each prompt, so the id belongs to the window of that moment.
// Without a provider the prompt gets an empty id.
void SecretServiceClient::setWindowIdProvider(WindowId windowId)
{
    m_windowId = std::move(windowId);
}

// An empty optional means that no readable item matched; a failure to ask or to decrypt arrives as
// an exception in the future instead. If several items match, the one modified last is read.
// Lookups change nothing in the keyring and so share the queue with one another.
QFuture<std::optional<QByteArray>> SecretServiceClient::lookup(const Attributes& attributes)
{
    using Result = std::optional<QByteArray>;
    return queued<Result>(Access::Shared, [this, attributes](Outcome<Result> outcome) {
        findUnlocked(
            attributes,
            [this, outcome](QList<QDBusObjectPath> items) {
                if (items.isEmpty()) {
                    outcome.succeed(Result());
                    return;
                }
                newest(std::move(items), [this, outcome](const QDBusObjectPath& item) {
                    readSecret(
                        item,
                        [outcome](QByteArray secret) {
                            outcome.succeed(Result(std::move(secret)));
                        },
                        outcome.failure());
                });
            },
            outcome.failure());
    });
}

QFuture<void> SecretServiceClient::store(const QString& label, const Attributes& attributes,
                                         const QByteArray& secret, const QString& contentType)
{
    // Held once for every step below and wiped when the last of them lets go; by then the
    // caller's copy is usually gone, so that the buffer is ours alone to wipe.
    const auto plain = std::shared_ptr<QByteArray>(new QByteArray(secret), [](QByteArray* bytes) {
        SessionCipher::wipe(*bytes);
        delete bytes;
    });
    // The collection first: its answer names the service instance, so a session opened with one
    // that has since restarted is replaced before it is used.
    return queued<void>(Access::Exclusive, [=, this](Outcome<void> outcome) {
        defaultCollection(
            [=, this](QDBusObjectPath collection) {
                unlock(
                    {collection},
                    [=, this](QList<QDBusObjectPath> unlocked) {
                        // Unlock can succeed without opening everything it was asked to, so its
                        // answer has to be searched for the collection before an item is created
                        // there.
                        if (!unlocked.contains(collection)) {
                            outcome.fail(QStringLiteral("the keyring stayed locked"));
                            return;
                        }
                        openSession(
                            [=, this] {
                                createItem(
                                    collection, label, attributes, *plain, contentType,
                                    [outcome] { outcome.succeed(); }, outcome.failure());
                            },
                            outcome.failure());
                    },
                    outcome.failure());
            },
            outcome.failure());
    });
}

// Deletes all the matching items, not just the newest that lookup would return. No match counts as
// success. The exclusive access keeps a lookup of this client from finding an item that is deleted
// before it can be read.
QFuture<void> SecretServiceClient::clear(const Attributes& attributes)
{
    return queued<void>(Access::Exclusive, [this, attributes](Outcome<void> outcome) {
        findUnlocked(
            attributes,
            [this, outcome](QList<QDBusObjectPath> items) {
                deleteEach(
                    std::move(items), [outcome] { outcome.succeed(); }, outcome.failure());
            },
            outcome.failure());
    });
}

void SecretServiceClient::readSecret(const QDBusObjectPath& item, Next<QByteArray> next,
                                     Failure onFailure)
{
    openSession(
        [this, item, next, onFailure] {
            // m_session is read here, after openSession has called back, because the session may
            // have been opened or replaced in between.
            call(
                item.path(), kItemInterface, QStringLiteral("GetSecret"),
                {QVariant::fromValue(m_session)},
                [this, next, onFailure](const QDBusMessage& reply) {
                    const auto secret = qdbus_cast<SecretValue>(reply.arguments().value(0));
                    // Only our own session's key is ours; a secret for any other session (or in
                    // the clear, for none) is not what we asked for.
                    if (secret.session != m_session) {
                        onFailure(QStringLiteral("a secret for another session"));
                        return;
                    }
                    if (auto plain = m_cipher->open(secret.parameters, secret.value))
                        next(std::move(*plain));
                    else
                        onFailure(QStringLiteral("a secret that does not decrypt"));
                },
                onFailure);
        },
        onFailure);
}

// Picks the item with the latest modification time. The list must not be empty: without items no
// request goes out and `next` would never run. Sorting makes the result independent of the order
// the service answers in and brings duplicates together for std::unique. For /a, /b and /c
// modified at 5, 9 and 9, max_element stops at index 1 and /b is chosen.
void SecretServiceClient::newest(QList<QDBusObjectPath> items, Next<QDBusObjectPath> next)
{
    std::sort(items.begin(), items.end(), [](const QDBusObjectPath& a, const QDBusObjectPath& b) {
        return a.path() < b.path();
    });
    items.erase(std::unique(items.begin(), items.end()), items.end());
    if (items.size() == 1) {
        next(items.constFirst());
        return;
    }
    // Asked side by side. An item whose time cannot be read counts as the oldest: it may have
    // been deleted since the search, and reading it would fail.
    struct Times {
        std::vector<qulonglong> modified;
        qsizetype waiting;
    };
    // The times start at 0, so an item whose request fails keeps 0 and loses to one with a real
    // time. `waiting` starts at the full number of items before the first call, because a call can
    // fail at once, inside the loop, and must not bring the count to zero early.
    auto times = std::make_shared<Times>(
        Times{std::vector<qulonglong>(size_t(items.size()), 0), items.size()});
    const auto settle = [items, times, next] {
        if (--times->waiting > 0)
            return;
        // The first of equal times, so the lowest path among the newest.
        const auto found = std::max_element(times->modified.cbegin(), times->modified.cend());
        next(items.at(found - times->modified.cbegin()));
    };
    for (qsizetype i = 0; i < items.size(); ++i) {
        call(
            items.at(i).path(), kPropertiesInterface, QStringLiteral("Get"),
            {kItemInterface, QStringLiteral("Modified")},
            [times, i, settle](const QDBusMessage& reply) {
                const QVariant modified =
                    reply.arguments().value(0).value<QDBusVariant>().variant();
                times->modified[size_t(i)] = modified.toULongLong();
                settle();
            },
            [settle](const QString&) { settle(); });
    }
}

// Needs an agreed session, since it uses m_cipher and m_session unchecked; store gets here through
// openSession. The IV from sealing goes in the parameters field, where readSecret expects it when
// it opens the secret again. The reply holds the new item and a prompt, and `next` runs only when
// that prompt, if there is one, has completed.
void SecretServiceClient::createItem(const QDBusObjectPath& collection, const QString& label,
                                     const Attributes& attributes, const QByteArray& secret,
                                     const QString& contentType, std::function<void()> next,
                                     Failure onFailure)
{
    const auto sealed = m_cipher->seal(secret);
    if (!sealed) {
        onFailure(QStringLiteral("the secret could not be encrypted"));
        return;
    }
    const QVariantMap properties{
        {QStringLiteral("org.freedesktop.Secret.Item.Label"), label},
        {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributes)},
    };
    const SecretValue value{m_session, sealed->iv, sealed->ciphertext, contentType};
    call(
        collection.path(), kCollectionInterface, QStringLiteral("CreateItem"),
        {properties, QVariant::fromValue(value), /* replace */ true},
        [this, next, onFailure](const QDBusMessage& reply) {
            afterPrompt(
                reply.arguments().value(1).value<QDBusObjectPath>(),
                [next](const QDBusVariant&) { next(); }, onFailure);
        },
        onFailure);
}

void SecretServiceClient::enqueue(Access access, Job job)
{
    m_jobs.emplace_back(access, std::move(job));
    startJobs();
}

// Starts jobs from the front for as long as the rules allow: shared jobs side by side, an
// exclusive one alone. Jobs do not overtake. With lookup, lookup, store, lookup queued, the first
// two run together, the store waits until m_runningShared is back to 0, and the last lookup waits
// behind the store, so a stream of lookups cannot starve it.
void SecretServiceClient::startJobs()
{
    while (!m_jobs.empty() && !m_runningExclusive) {
        const Access access = m_jobs.front().first;
        if (access == Access::Exclusive && m_runningShared > 0)
            return;
        // The job is taken off the queue and counted before it runs, because it may finish before
        // it returns, for instance with no bus connection. It then enters startJobs again from
        // inside this loop, which must find the queue and the counters up to date.
        Job job = std::move(m_jobs.front().second);
        m_jobs.pop_front();
        if (access == Access::Exclusive)
            m_runningExclusive = true;
        else
            ++m_runningShared;
        auto called = std::make_shared<bool>(false);
        job([this, called, access] {
            // A second call must not count the job out twice: m_runningShared would drop below
            // zero, or another job's exclusive access would be lifted.
            if (std::exchange(*called, true))
                return;
            if (access == Access::Exclusive)
                m_runningExclusive = false;
            else
                --m_runningShared;
            startJobs();
        });
    }
}

// Sends one method call and passes on either the reply or an error text. Without a bus connection
// onFailure runs before this function returns, so callers must have their state ready before
// calling.
void SecretServiceClient::call(const QString& path, const QString& interface, const QString& method,
                               const QVariantList& arguments, Next<const QDBusMessage&> onReply,
                               Failure onFailure)
{
    if (!m_bus.isConnected()) {
        onFailure(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(kSecretServiceClientService, path, interface, method);
    message.setArguments(arguments);
    // The watcher is ours: when this client goes, pending answers are dropped with it.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, onReply = std::move(onReply),
             onFailure = std::move(onFailure)](QDBusPendingCallWatcher* done) {
                // The watcher is still emitting its signal here, so it is deleted later from the
                // event loop and not on the spot.
                done->deleteLater();
                const QDBusMessage reply = done->reply();
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    onFailure(done->error().message());
                    return;
                }
                // Replies carry the sender's unique name, which changes when the service restarts.
                // openSession compares it with the session's owner, and afterPrompt subscribes to
                // it. It is set before onReply so that the next step already sees the new name.
                m_serviceOwner = reply.service();
                onReply(reply);
            });
}

// Runs `next` at once if the current session belongs to the instance that replied last. Otherwise
// the caller joins the waiters, and the first of them starts the opening: two lookups that need a
// session together cause one key exchange, and both go on when it ends.
void SecretServiceClient::openSession(std::function<void()> next, Failure onFailure)
{
    if (m_cipher && isObject(m_session) && m_sessionOwner == m_serviceOwner) {
        next();
        return;
    }
    m_sessionWaiters.emplace_back(std::move(next), std::move(onFailure));
    if (m_sessionWaiters.size() > 1)
        return; // already opening
    // A null pointer means success; otherwise it points to the reason, which needs to live just
    // for this call. The list is emptied before the callbacks run, so one that calls openSession
    // again starts a new round instead of changing the list being walked.
    const auto settle = [this](const QString* failure) {
        for (auto& [waiting, failed] : std::exchange(m_sessionWaiters, {})) {
            if (failure)
                failed(*failure);
            else
                waiting();
        }
    };
    // Our key is made on a worker thread: the first one also loads and starts the crypto
    // library, which would hold up the UI thread at start.
    using Key = std::shared_ptr<SessionCipher>;
    QFuture<Key> key = settledOnCallingThread(runInBackground(
        [crypto = m_crypto] { return crypto ? Key(crypto->createSessionCipher()) : nullptr; }));
    const QString noKey = QStringLiteral("no key for the session");
    whenDone(
        std::move(key), this,
        [this, settle, noKey](Key cipher) {
            if (cipher)
                requestSession(std::move(cipher), settle);
            else
                settle(&noKey);
        },
        [settle, noKey](std::exception_ptr) { settle(&noKey); });
}

void SecretServiceClient::requestSession(std::shared_ptr<SessionCipher> cipher,
                                         std::function<void(const QString*)> settle)
{
    const QByteArray publicKey = cipher->publicKey();
    call(
        kServicePath, kServiceInterface, QStringLiteral("OpenSession"),
        {QString::fromLatin1(SessionCipher::kAlgorithm),
         QVariant::fromValue(QDBusVariant(publicKey))},
        [this, cipher, settle](const QDBusMessage& reply) {
            const QByteArray peerKey =
                reply.arguments().value(0).value<QDBusVariant>().variant().toByteArray();
            // The reply holds the service's public key and the session's path. The members are
            // replaced only once the key agreement has succeeded, and all before settle, since the
            // waiters use the cipher and the session straight away.
            if (!cipher->agree(peerKey)) {
                const QString reason = QStringLiteral("the service's session key is not valid");
                settle(&reason);
                return;
            }
            m_cipher = std::move(cipher);
            m_session = reply.arguments().value(1).value<QDBusObjectPath>();
            m_sessionOwner = reply.service();
            settle(nullptr);
        },
        [settle](const QString& reason) { settle(&reason); });
}

// SearchItems answers with two lists, unlocked and locked matches. Locked ones are unlocked first,
// which may prompt the user, and those opened are added to the rest. An item that stays locked is
// missing from the result.
void SecretServiceClient::findUnlocked(const Attributes& attributes,
                                       Next<QList<QDBusObjectPath>> next, Failure onFailure)
{
    call(
        kServicePath, kServiceInterface, QStringLiteral("SearchItems"),
        {QVariant::fromValue(attributes)},
        [this, next, onFailure](const QDBusMessage& reply) {
            const auto unlocked = objectPaths(reply.arguments().value(0));
            const auto locked = objectPaths(reply.arguments().value(1));
            if (locked.isEmpty()) {
                next(unlocked);
                return;
            }
            unlock(
                locked,
                [unlocked, next](QList<QDBusObjectPath> opened) { next(unlocked + opened); },
                onFailure);
        },
        onFailure);
}

// The answer comes in two parts: what is open already, and a prompt for the rest. Asked for A and
// B with A open, the reply lists A, the completed prompt lists B, and `next` gets both. If no
// prompt is needed, the empty result adds nothing.
void SecretServiceClient::unlock(const QList<QDBusObjectPath>& objects,
                                 Next<QList<QDBusObjectPath>> next, Failure onFailure)
{
    call(
        kServicePath, kServiceInterface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)},
        [this, next, onFailure](const QDBusMessage& reply) {
            const auto unlocked = objectPaths(reply.arguments().value(0));
            afterPrompt(
                reply.arguments().value(1).value<QDBusObjectPath>(),
                [unlocked, next](const QDBusVariant& result) {
                    next(unlocked + objectPaths(result.variant()));
                },
                onFailure);
        },
        onFailure);
}

void SecretServiceClient::afterPrompt(const QDBusObjectPath& prompt, Next<const QDBusVariant&> next,
                                      Failure onFailure)
{
    if (!isObject(prompt)) {
        next(QDBusVariant());
        return;
    }
    const QString path = prompt.path();
    // Subscribed by the service's unique name, which needs no look-up of the name's owner.
    if (!m_bus.connect(m_serviceOwner, path, kPromptInterface, QStringLiteral("Completed"), this,
                       SLOT(onPromptCompleted(QDBusMessage)))) {
        onFailure(QStringLiteral("cannot follow the service's prompt"));
        return;
    }
    // A prompt nobody answers (the user is away, the prompter hangs) would hold back every
    // request queued after this one.
    auto timeout = m_timers.singleShot(kPromptTimeout, [this, path] {
        const auto pending = takePrompt(path);
        if (!pending)
            return;
        // Take down the dialog, if one is still up; its answer would come too late anyway.
        m_bus.send(QDBusMessage::createMethodCall(pending->owner, path, kPromptInterface,
                                                  QStringLiteral("Dismiss")));
        pending->onFailure(QStringLiteral("the keyring prompt got no answer within %1 seconds")
                               .arg(kPromptTimeout.count()));
    });
    m_prompts.insert_or_assign(
        path, PendingPrompt{m_serviceOwner, std::move(next), onFailure, std::move(timeout)});
    call(
        path, kPromptInterface, QStringLiteral("Prompt"), {m_windowId ? m_windowId() : QString()},
        [](const QDBusMessage&) {},
        [this, path](const QString& reason) {
            if (const auto pending = takePrompt(path))
                pending->onFailure(reason);
        });
}

// Decides who ends a prompt: the Completed signal, the timeout or a failed Prompt call. The first
// to come takes the entry, and the others find none and do nothing, so one continuation runs once.
// The entry is out of the map before its callbacks run, which may start another prompt.
std::optional<SecretServiceClient::PendingPrompt>
SecretServiceClient::takePrompt(const QString& path)
{
    const auto found = m_prompts.find(path);
    if (found == m_prompts.end())
        return std::nullopt;
    PendingPrompt pending = std::move(found->second);
    m_prompts.erase(found);
    m_bus.disconnect(pending.owner, path, kPromptInterface, QStringLiteral("Completed"), this,
                     SLOT(onPromptCompleted(QDBusMessage)));
    return pending;
}

void SecretServiceClient::onPromptCompleted(const QDBusMessage& signal)
{
    const auto pending = takePrompt(signal.path());
    if (!pending)
        return;
    const bool dismissed = signal.arguments().value(0).toBool();
    if (dismissed) {
        pending->onFailure(QStringLiteral("the keyring prompt was dismissed"));
        return;
    }
    pending->next(signal.arguments().value(1).value<QDBusVariant>());
}

void SecretServiceClient::defaultCollection(Next<QDBusObjectPath> next, Failure onFailure)
{
    call(
        kServicePath, kServiceInterface, QStringLiteral("ReadAlias"), {QStringLiteral("default")},
        [this, next, onFailure](const QDBusMessage& reply) {
            const auto collection = reply.arguments().value(0).value<QDBusObjectPath>();
            if (isObject(collection)) {
                next(collection);
                return;
            }
            // A new account has no keyring yet: the service creates one (asking for its
            // password) under the default alias.
            const QVariantMap properties{{QStringLiteral("org.freedesktop.Secret.Collection.Label"),
                                          QStringLiteral("Default keyring")}};
            call(
                kServicePath, kServiceInterface, QStringLiteral("CreateCollection"),
                {properties, QStringLiteral("default")},
                [this, next, onFailure](const QDBusMessage& created) {
                    // If the user must confirm, the reply's path is "/" and the new collection's
                    // path comes with the prompt's result. Without a prompt the path is in the
                    // reply and the result is empty.
                    const auto path = created.arguments().value(0).value<QDBusObjectPath>();
                    afterPrompt(
                        created.arguments().value(1).value<QDBusObjectPath>(),
                        [path, next](const QDBusVariant& result) {
                            next(isObject(path) ? path : result.variant().value<QDBusObjectPath>());
                        },
                        onFailure);
                },
                onFailure);
        },
        onFailure);
}

// Deletes one item after another, so that prompts appear singly: for A and B, B's Delete is sent
// after A's prompt, if it has one, has completed. A failure ends the chain, and the items deleted
// before it stay deleted.
void SecretServiceClient::deleteEach(QList<QDBusObjectPath> items, std::function<void()> next,
                                     Failure onFailure)
{
    if (items.isEmpty()) {
        next();
        return;
    }
    const QDBusObjectPath item = items.takeFirst();
    call(
        item.path(), kItemInterface, QStringLiteral("Delete"), {},
        [this, items, next, onFailure](const QDBusMessage& reply) {
            afterPrompt(
                reply.arguments().value(0).value<QDBusObjectPath>(),
                [this, items, next, onFailure](const QDBusVariant&) {
                    deleteEach(items, next, onFailure);
                },
                onFailure);
        },
        onFailure);
}

} // namespace velmora

#include "moc_secret_service_client.cpp"
