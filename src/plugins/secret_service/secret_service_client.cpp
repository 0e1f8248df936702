#include "plugins/secret_service/secret_service_client.h"

#include "core/platform/secure_storage.h"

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

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kItemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
// "/" stands for "no object": no prompt needed, no collection under that alias.
const QString kNoObject = QStringLiteral("/");

QList<QDBusObjectPath> objectPaths(const QVariant& argument)
{
    return qdbus_cast<QList<QDBusObjectPath>>(argument);
}

template <typename T> void fail(QPromise<T>& promise, const QString& reason)
{
    promise.setException(std::make_exception_ptr(
        SecureStorageError(QStringLiteral("Secure storage failed: %1").arg(reason))));
    promise.finish();
}

} // namespace

SecretServiceClient::SecretServiceClient(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    qDBusRegisterMetaType<SecretValue>();
    qDBusRegisterMetaType<Attributes>();
}

SecretServiceClient::~SecretServiceClient()
{
    if (!m_session.path().isEmpty() && m_bus.isConnected()) {
        // Closing is a courtesy: the service drops the session with our connection anyway.
        m_bus.send(QDBusMessage::createMethodCall(kService, m_session.path(),
                                                  QStringLiteral("org.freedesktop.Secret.Session"),
                                                  QStringLiteral("Close")));
    }
}

QFuture<std::optional<QByteArray>> SecretServiceClient::lookup(const Attributes& attributes)
{
    using Result = std::optional<QByteArray>;
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    enqueue(Access::Shared, [this, promise, attributes](std::function<void()> finished) {
        const Failure onFailure = [promise, finished](const QString& reason) {
            fail(*promise, reason);
            finished();
        };
        findUnlocked(
            attributes,
            [=, this](QList<QDBusObjectPath> items) {
                if (items.isEmpty()) {
                    promise->addResult(Result());
                    promise->finish();
                    finished();
                    return;
                }
                openSession(
                    [=, this] {
                        call(
                            items.constFirst().path(), kItemInterface, QStringLiteral("GetSecret"),
                            {QVariant::fromValue(m_session)},
                            [=, this](const QDBusMessage& reply) {
                                const auto secret =
                                    qdbus_cast<SecretValue>(reply.arguments().value(0));
                                const auto plain = m_cipher->open(secret.parameters, secret.value);
                                if (!plain) {
                                    onFailure(
                                        QStringLiteral("the service sent a secret that does not "
                                                       "decrypt"));
                                    return;
                                }
                                promise->addResult(Result(*plain));
                                promise->finish();
                                finished();
                            },
                            onFailure);
                    },
                    onFailure);
            },
            onFailure);
    });
    return promise->future();
}

QFuture<void> SecretServiceClient::store(const QString& label, const Attributes& attributes,
                                         const QByteArray& secret, const QString& contentType)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    enqueue(Access::Exclusive, [=, this](std::function<void()> finished) {
        const Failure onFailure = [promise, finished](const QString& reason) {
            fail(*promise, reason);
            finished();
        };
        const auto done = [promise, finished] {
            promise->finish();
            finished();
        };
        openSession(
            [=, this] {
                defaultCollection(
                    [=, this](QDBusObjectPath collection) {
                        unlock(
                            {collection},
                            [=, this](QList<QDBusObjectPath> unlocked) {
                                if (!unlocked.contains(collection)) {
                                    onFailure(QStringLiteral("the keyring stayed locked"));
                                    return;
                                }
                                const auto sealed = m_cipher->seal(secret);
                                if (!sealed) {
                                    onFailure(QStringLiteral("the secret could not be encrypted"));
                                    return;
                                }
                                const QVariantMap properties{
                                    {QStringLiteral("org.freedesktop.Secret.Item.Label"), label},
                                    {QStringLiteral("org.freedesktop.Secret.Item.Attributes"),
                                     QVariant::fromValue(attributes)},
                                };
                                const SecretValue value{m_session, sealed->iv, sealed->ciphertext,
                                                        contentType};
                                call(
                                    collection.path(), kCollectionInterface,
                                    QStringLiteral("CreateItem"),
                                    {properties, QVariant::fromValue(value), true},
                                    [=, this](const QDBusMessage& reply) {
                                        const auto prompt =
                                            reply.arguments().value(1).value<QDBusObjectPath>();
                                        if (prompt.path() == kNoObject || prompt.path().isEmpty()) {
                                            done();
                                            return;
                                        }
                                        completePrompt(
                                            prompt, [done](const QDBusVariant&) { done(); },
                                            onFailure);
                                    },
                                    onFailure);
                            },
                            onFailure);
                    },
                    onFailure);
            },
            onFailure);
    });
    return promise->future();
}

QFuture<void> SecretServiceClient::clear(const Attributes& attributes)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    enqueue(Access::Exclusive, [=, this](std::function<void()> finished) {
        const Failure onFailure = [promise, finished](const QString& reason) {
            fail(*promise, reason);
            finished();
        };
        findUnlocked(
            attributes,
            [=, this](QList<QDBusObjectPath> items) {
                deleteEach(
                    std::move(items),
                    [promise, finished] {
                        promise->finish();
                        finished();
                    },
                    onFailure);
            },
            onFailure);
    });
    return promise->future();
}

void SecretServiceClient::enqueue(Access access, Job job)
{
    m_jobs.emplace_back(access, std::move(job));
    startJobs();
}

void SecretServiceClient::startJobs()
{
    while (!m_jobs.empty() && !m_runningExclusive) {
        const Access access = m_jobs.front().first;
        if (access == Access::Exclusive && m_runningShared > 0)
            return;
        Job job = std::move(m_jobs.front().second);
        m_jobs.pop_front();
        if (access == Access::Exclusive)
            m_runningExclusive = true;
        else
            ++m_runningShared;
        auto called = std::make_shared<bool>(false);
        job([this, called, access] {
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

void SecretServiceClient::call(const QString& path, const QString& interface, const QString& method,
                               const QVariantList& arguments, Next<const QDBusMessage&> onReply,
                               Failure onFailure)
{
    if (!m_bus.isConnected()) {
        onFailure(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    // The watcher is ours: when this client goes, pending answers are dropped with it.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, onReply = std::move(onReply),
             onFailure = std::move(onFailure)](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusMessage reply = done->reply();
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    onFailure(done->error().message());
                    return;
                }
                m_serviceOwner = reply.service();
                onReply(reply);
            });
}

void SecretServiceClient::openSession(std::function<void()> next, Failure onFailure)
{
    if (m_cipher && !m_session.path().isEmpty()) {
        next();
        return;
    }
    m_sessionWaiters.emplace_back(std::move(next), std::move(onFailure));
    if (m_sessionWaiters.size() > 1)
        return; // already opening
    const auto settle = [this](const QString* failure) {
        for (auto& [waiting, failed] : std::exchange(m_sessionWaiters, {})) {
            if (failure)
                failed(*failure);
            else
                waiting();
        }
    };
    auto cipher = SecretSessionCipher::create();
    if (!cipher) {
        const QString reason = QStringLiteral("no key for the session");
        settle(&reason);
        return;
    }
    const QByteArray publicKey = cipher->publicKey();
    call(
        kServicePath, kServiceInterface, QStringLiteral("OpenSession"),
        {QString::fromLatin1(SecretSessionCipher::kAlgorithm),
         QVariant::fromValue(QDBusVariant(publicKey))},
        [this, cipher = std::make_shared<SecretSessionCipher>(std::move(*cipher)),
         settle](const QDBusMessage& reply) {
            const QByteArray peerKey =
                reply.arguments().value(0).value<QDBusVariant>().variant().toByteArray();
            if (!cipher->agree(peerKey)) {
                const QString reason = QStringLiteral("the service's session key is not valid");
                settle(&reason);
                return;
            }
            m_cipher = std::move(*cipher);
            m_session = reply.arguments().value(1).value<QDBusObjectPath>();
            settle(nullptr);
        },
        [settle](const QString& reason) { settle(&reason); });
}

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

void SecretServiceClient::unlock(const QList<QDBusObjectPath>& objects,
                                 Next<QList<QDBusObjectPath>> next, Failure onFailure)
{
    call(
        kServicePath, kServiceInterface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)},
        [this, next, onFailure](const QDBusMessage& reply) {
            const auto unlocked = objectPaths(reply.arguments().value(0));
            const auto prompt = reply.arguments().value(1).value<QDBusObjectPath>();
            if (prompt.path() == kNoObject || prompt.path().isEmpty()) {
                next(unlocked);
                return;
            }
            completePrompt(
                prompt,
                [unlocked, next](const QDBusVariant& result) {
                    next(unlocked + objectPaths(result.variant()));
                },
                onFailure);
        },
        onFailure);
}

void SecretServiceClient::completePrompt(const QDBusObjectPath& prompt,
                                         Next<const QDBusVariant&> next, Failure onFailure)
{
    const QString path = prompt.path();
    // Subscribed by the service's unique name, which needs no look-up of the name's owner.
    if (!m_bus.connect(m_serviceOwner, path, kPromptInterface, QStringLiteral("Completed"), this,
                       SLOT(onPromptCompleted(QDBusMessage)))) {
        onFailure(QStringLiteral("cannot follow the service's prompt"));
        return;
    }
    m_prompts.insert(path, PendingPrompt{std::move(next), onFailure});
    call(
        path, kPromptInterface, QStringLiteral("Prompt"), {QString()}, [](const QDBusMessage&) {},
        [this, path](const QString& reason) {
            const auto pending = m_prompts.take(path);
            m_bus.disconnect(m_serviceOwner, path, kPromptInterface, QStringLiteral("Completed"),
                             this, SLOT(onPromptCompleted(QDBusMessage)));
            if (pending.onFailure)
                pending.onFailure(reason);
        });
}

void SecretServiceClient::onPromptCompleted(const QDBusMessage& signal)
{
    const QString path = signal.path();
    if (!m_prompts.contains(path))
        return;
    const PendingPrompt pending = m_prompts.take(path);
    m_bus.disconnect(m_serviceOwner, path, kPromptInterface, QStringLiteral("Completed"), this,
                     SLOT(onPromptCompleted(QDBusMessage)));
    const bool dismissed = signal.arguments().value(0).toBool();
    if (dismissed) {
        pending.onFailure(QStringLiteral("the keyring prompt was dismissed"));
        return;
    }
    pending.next(signal.arguments().value(1).value<QDBusVariant>());
}

void SecretServiceClient::defaultCollection(Next<QDBusObjectPath> next, Failure onFailure)
{
    call(
        kServicePath, kServiceInterface, QStringLiteral("ReadAlias"), {QStringLiteral("default")},
        [this, next, onFailure](const QDBusMessage& reply) {
            const auto collection = reply.arguments().value(0).value<QDBusObjectPath>();
            if (collection.path() != kNoObject && !collection.path().isEmpty()) {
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
                    const auto path = created.arguments().value(0).value<QDBusObjectPath>();
                    const auto prompt = created.arguments().value(1).value<QDBusObjectPath>();
                    if (prompt.path() == kNoObject || prompt.path().isEmpty()) {
                        next(path);
                        return;
                    }
                    completePrompt(
                        prompt,
                        [next](const QDBusVariant& result) {
                            next(result.variant().value<QDBusObjectPath>());
                        },
                        onFailure);
                },
                onFailure);
        },
        onFailure);
}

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
            const auto prompt = reply.arguments().value(0).value<QDBusObjectPath>();
            const auto rest = [this, items, next, onFailure] {
                deleteEach(items, next, onFailure);
            };
            if (prompt.path() == kNoObject || prompt.path().isEmpty()) {
                rest();
                return;
            }
            completePrompt(
                prompt, [rest](const QDBusVariant&) { rest(); }, onFailure);
        },
        onFailure);
}

} // namespace velmora
