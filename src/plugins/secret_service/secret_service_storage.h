#pragma once

#include "core/platform/secure_storage.h"

#include <functional>
#include <memory>
#include <QDBusConnection>

namespace velmora {

class CryptoProvider;
class SecretServiceClient;

// Protected storage in the freedesktop Secret Service (the desktop's keyring). Each key is one
// item per owner, labelled with the service name and found by the attributes "user" (the key),
// "server" (the service name) and "address" (the owner's address). Items that earlier versions
// of the application wrote (through QtKeychain) carry no address but "type" = "plaintext"; only an
// owner of items without address finds those, and only when it has no item of its own, so a
// session stored before the address was kept stays readable where it may be sent. A failure
// reaches the caller as SecureStorageError; there is no plain-text fallback.
class SecretServiceStorage final : public SecureStorage {
public:
    // `crypto` encrypts the secrets on their way over the bus.
    explicit SecretServiceStorage(std::shared_ptr<const CryptoProvider> crypto,
                                  QString service = QStringLiteral("Velmora"),
                                  QDBusConnection bus = QDBusConnection::sessionBus());
    ~SecretServiceStorage() override;

    QFuture<std::optional<QString>> read(const QString& key, const SecureItemOwner& owner) override;
    QFuture<void> write(const QString& key, const QString& value,
                        const SecureItemOwner& owner) override;
    QFuture<void> remove(const QString& key, const SecureItemOwner& owner) override;

    // The window the keyring's prompts belong to: its platform handle, asked for at each prompt
    // (see SecretServiceClient::WindowId).
    void setPromptWindow(std::function<QString()> windowId);

private:
    QMap<QString, QString> ownedAttributes(const QString& key, const SecureItemOwner& owner) const;
    QMap<QString, QString> unaddressedAttributes(const QString& key) const;

    QString m_service;
    std::unique_ptr<SecretServiceClient> m_client;
};

} // namespace velmora
