#pragma once

#include "core/platform/secure_storage.h"

namespace velmora {

// Protected storage through QtKeychain: the Secret Service on Linux, the Credential Manager on
// Windows. A failure of the store reaches the caller as SecureStorageError.
class KeychainSecureStorage final : public SecureStorage {
public:
    explicit KeychainSecureStorage(QString service = QStringLiteral("Velmora"));

    QFuture<std::optional<QString>> read(const QString& key) override;
    QFuture<void> write(const QString& key, const QString& value) override;
    QFuture<void> remove(const QString& key) override;

private:
    QString m_service;
};

} // namespace velmora
