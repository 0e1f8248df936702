#include "plugins/secret_service/secret_service_storage.h"

#include "plugins/secret_service/secret_service_client.h"

namespace velmora {

SecretServiceStorage::SecretServiceStorage(QString service, QDBusConnection bus)
    : m_service(std::move(service))
    , m_client(std::make_unique<SecretServiceClient>(std::move(bus)))
{
}

SecretServiceStorage::~SecretServiceStorage() = default;

QMap<QString, QString> SecretServiceStorage::lookupAttributes(const QString& key) const
{
    return {{QStringLiteral("user"), key}, {QStringLiteral("server"), m_service}};
}

QFuture<std::optional<QString>> SecretServiceStorage::read(const QString& key)
{
    return m_client->lookup(lookupAttributes(key)).then([](std::optional<QByteArray> secret) {
        return secret ? std::optional(QString::fromUtf8(*secret)) : std::optional<QString>();
    });
}

QFuture<void> SecretServiceStorage::write(const QString& key, const QString& value)
{
    auto attributes = lookupAttributes(key);
    attributes.insert(QStringLiteral("type"), QStringLiteral("plaintext"));
    attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
    return m_client->store(m_service, attributes, value.toUtf8(), QStringLiteral("text/plain"));
}

QFuture<void> SecretServiceStorage::remove(const QString& key)
{
    return m_client->clear(lookupAttributes(key));
}

void SecretServiceStorage::setPromptWindow(std::function<QString()> windowId)
{
    m_client->setWindowIdProvider(std::move(windowId));
}

} // namespace velmora
