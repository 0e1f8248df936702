#include "plugins/secret_service/secret_service_storage.h"

#include "core/async/futures.h"
#include "plugins/secret_service/secret_service_client.h"

namespace velmora {

namespace {
std::optional<QString> textOf(const std::optional<QByteArray>& secret)
{
    return secret ? std::optional(QString::fromUtf8(*secret)) : std::optional<QString>();
}
} // namespace

SecretServiceStorage::SecretServiceStorage(std::shared_ptr<const CryptoProvider> crypto,
                                           QString service, QDBusConnection bus)
    : m_service(std::move(service))
    , m_client(std::make_unique<SecretServiceClient>(std::move(crypto), std::move(bus)))
{
}

SecretServiceStorage::~SecretServiceStorage() = default;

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
    auto own = m_client->lookup(ownedAttributes(key, owner));
    if (!owner.ownsItemsWithoutAddress)
        return own.then(textOf);
    // Asked only when the owner has no item of its own, which after the first sign-in of this
    // version it has: the start-up look-up stays one call.
    return own
        .then([this, key](std::optional<QByteArray> secret) {
            if (secret)
                return readyFuture(textOf(secret));
            return m_client->lookup(unaddressedAttributes(key)).then(textOf);
        })
        .unwrap();
}

QFuture<void> SecretServiceStorage::write(const QString& key, const QString& value,
                                          const SecureItemOwner& owner)
{
    auto attributes = ownedAttributes(key, owner);
    attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
    return m_client->store(m_service, attributes, value.toUtf8(), QStringLiteral("text/plain"));
}

QFuture<void> SecretServiceStorage::remove(const QString& key, const SecureItemOwner& owner)
{
    auto own = m_client->clear(ownedAttributes(key, owner));
    if (!owner.ownsItemsWithoutAddress)
        return own;
    return whenBoth(std::move(own), m_client->clear(unaddressedAttributes(key)));
}

void SecretServiceStorage::setPromptWindow(std::function<QString()> windowId)
{
    m_client->setWindowIdProvider(std::move(windowId));
}

} // namespace velmora
