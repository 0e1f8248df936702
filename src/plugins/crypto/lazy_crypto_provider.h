#pragma once

#include "plugins/crypto/crypto_provider.h"

#include <mutex>
#include <QString>

namespace velmora {

// Loads the crypto library (`crypto.so` in the data folder) the first time a session key is made
// or a signature checked, on whichever thread asks first (the Secret Service client makes its key
// on a worker). When it cannot be loaded, no session key is made and no signature verifies.
class LazyCryptoProvider final : public CryptoProvider {
public:
    explicit LazyCryptoProvider(QString libraryPath);

    std::unique_ptr<SessionCipher> createSessionCipher() const override;
    bool verifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                       const QByteArray& signature) const override;

private:
    const CryptoProvider* loaded() const;

    QString m_libraryPath;
    mutable std::once_flag m_tried;
    mutable const CryptoProvider* m_loaded = nullptr;
};

} // namespace velmora
