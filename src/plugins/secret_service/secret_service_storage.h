#pragma once

#include "core/async/resident_thread.h"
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
//
// The client and its D-Bus traffic run on a thread of their own: a read takes several round trips
// to the service, and none of them waits for the calling thread (at start, the UI thread paints
// the first screen meanwhile). Each answer settles on the thread that asked, which must run an
// event loop; requests keep the order they were asked in.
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
    // (see SecretServiceClient::WindowId) on the thread that made this storage.
    void setPromptWindow(std::function<QString()> windowId);

private:
    // Runs `call` with the client on its thread; the returned future settles on the calling one.
    template <typename T, typename Call> QFuture<T> withClient(Call call);

    QMap<QString, QString> ownedAttributes(const QString& key, const SecureItemOwner& owner) const;
    QMap<QString, QString> unaddressedAttributes(const QString& key) const;

    QString m_service;
    // Lives on m_keyring and ends with it.
    SecretServiceClient* m_client;
    // On the thread that made the storage: where prompts ask for the window.
    std::unique_ptr<QObject> m_home;
    // Last: it ends first, before m_home that the client may still ask. Requests still queued
    // end cancelled with the client.
    ResidentThread m_keyring;
};

} // namespace velmora
