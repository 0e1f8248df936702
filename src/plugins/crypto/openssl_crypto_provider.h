#pragma once

#include "plugins/crypto/crypto_provider.h"

namespace velmora {

// The crypto work done by OpenSSL's libcrypto: what `data/crypto.so` hands out.
class OpenSslCryptoProvider final : public CryptoProvider {
public:
    std::unique_ptr<SessionCipher> createSessionCipher() const override;
    bool verifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                       const QByteArray& signature) const override;
};

} // namespace velmora
