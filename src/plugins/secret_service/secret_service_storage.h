#pragma once

#include "core/platform/secure_storage.h"

#include <functional>
#include <memory>
#include <QDBusConnection>

namespace velmora {

class SecretServiceClient;

// Protected storage in the freedesktop Secret Service (the desktop's keyring). Each key is one
// item labelled with the service name and found by the attributes "user" (the key) and "server"
// (the service name); items also carry "type" = "plaintext" and the schema "org.qt.keychain", the
// form earlier versions of the application wrote through QtKeychain, so that stored sessions stay
// readable and a new write replaces the old item. A failure reaches the caller as
// SecureStorageError; there is no plain-text fallback.
class SecretServiceStorage final : public SecureStorage {
public:
    explicit SecretServiceStorage(QString service = QStringLiteral("Velmora"),
                                  QDBusConnection bus = QDBusConnection::sessionBus());
    ~SecretServiceStorage() override;

    QFuture<std::optional<QString>> read(const QString& key) override;
    QFuture<void> write(const QString& key, const QString& value) override;
    QFuture<void> remove(const QString& key) override;

    // The window the keyring's prompts belong to: its platform handle, asked for at each prompt
    // (see SecretServiceClient::WindowId).
    void setPromptWindow(std::function<QString()> windowId);

private:
    QMap<QString, QString> lookupAttributes(const QString& key) const;

    QString m_service;
    std::unique_ptr<SecretServiceClient> m_client;
};

} // namespace velmora
