#include "plugins/secret_service/secret_service_storage.h"

#include "core/async/futures.h"
#include "plugins/secret_service/secret_service_client.h"

#include <QPromise>
#include <QSemaphore>

namespace velmora {

namespace {

// A prompt waits this long at most for the window's handle: the asking thread may be busy, or
// ending this storage.
constexpr int kWindowIdWaitMs = 1000;

std::optional<QString> textOf(const std::optional<QByteArray>& secret)
{
    return secret ? std::optional(QString::fromUtf8(*secret)) : std::optional<QString>();
}

// `windowId` asked on `home`'s thread, from the client's: a window's handle is only the UI
// thread's to read. Nothing (no window to name) when that thread does not answer in time.
QString askOn(QObject* home, const std::function<QString()>& windowId)
{
    struct Answer {
        QSemaphore ready;
        QString text;
    };
    auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(home, [answer, windowId] {
        answer->text = windowId();
        answer->ready.release();
    });
    return answer->ready.tryAcquire(1, kWindowIdWaitMs) ? answer->text : QString();
}

} // namespace

SecretServiceStorage::SecretServiceStorage(std::shared_ptr<const CryptoProvider> crypto,
                                           QString service, QDBusConnection bus)
    : m_service(std::move(service))
    , m_client(new SecretServiceClient(std::move(crypto), std::move(bus)))
    , m_home(std::make_unique<QObject>())
    , m_keyring(QStringLiteral("velmora-keyring"), m_client)
{
}

SecretServiceStorage::~SecretServiceStorage() = default;

template <typename T, typename Call> QFuture<T> SecretServiceStorage::withClient(Call call)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> outcome = promise->future();
    QMetaObject::invokeMethod(m_client,
                              [client = m_client, promise, call = std::move(call)]() mutable {
                                  forwardTo(call(*client), promise);
                              });
    return settledOnCallingThread(std::move(outcome));
}

QMap<QString, QString> SecretServiceStorage::ownedAttributes(const QString& key,
                                                             const SecureItemOwner& owner) const
{
    return {{QStringLiteral("user"), key},
            {QStringLiteral("server"), m_service},
            {QStringLiteral("address"), owner.address}};
}

// Items of this version carry no "type", so this never finds an item of any address.
QMap<QString, QString> SecretServiceStorage::unaddressedAttributes(const QString& key) const
{
    return {{QStringLiteral("user"), key},
            {QStringLiteral("server"), m_service},
            {QStringLiteral("type"), QStringLiteral("plaintext")}};
}

QFuture<std::optional<QString>> SecretServiceStorage::read(const QString& key,
                                                           const SecureItemOwner& owner)
{
    return withClient<std::optional<QString>>(
        [own = ownedAttributes(key, owner), unaddressed = unaddressedAttributes(key),
         fallBack = owner.ownsItemsWithoutAddress](SecretServiceClient& client) {
            auto found = client.lookup(own);
            if (!fallBack)
                return found.then(textOf);
            // Asked only when the owner has no item of its own, which after the first sign-in of
            // this version it has: the start-up look-up stays one call.
            return found
                .then([&client, unaddressed](std::optional<QByteArray> secret) {
                    if (secret)
                        return readyFuture(textOf(secret));
                    return client.lookup(unaddressed).then(textOf);
                })
                .unwrap();
        });
}

QFuture<void> SecretServiceStorage::write(const QString& key, const QString& value,
                                          const SecureItemOwner& owner)
{
    auto attributes = ownedAttributes(key, owner);
    attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
    return withClient<void>([label = m_service, attributes,
                             secret = value.toUtf8()](SecretServiceClient& client) mutable {
        auto stored = client.store(label, attributes, secret, QStringLiteral("text/plain"));
        // Let go at once: the client's copy, then its own, is wiped when the store is done.
        secret = QByteArray();
        return stored;
    });
}

QFuture<void> SecretServiceStorage::remove(const QString& key, const SecureItemOwner& owner)
{
    return withClient<void>([own = ownedAttributes(key, owner),
                             unaddressed = unaddressedAttributes(key),
                             both = owner.ownsItemsWithoutAddress](SecretServiceClient& client) {
        auto cleared = client.clear(own);
        if (!both)
            return cleared;
        return whenBoth(std::move(cleared), client.clear(unaddressed));
    });
}

void SecretServiceStorage::setPromptWindow(std::function<QString()> windowId)
{
    SecretServiceClient::WindowId asked;
    if (windowId) {
        asked = [home = m_home.get(), windowId = std::move(windowId)] {
            return askOn(home, windowId);
        };
    }
    QMetaObject::invokeMethod(m_client, [client = m_client, asked = std::move(asked)]() mutable {
        client->setWindowIdProvider(std::move(asked));
    });
}

} // namespace velmora
