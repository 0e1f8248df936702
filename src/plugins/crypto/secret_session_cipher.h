#pragma once

#include "plugins/crypto/session_cipher.h"

#include <memory>
#include <optional>
#include <QByteArray>

namespace velmora {

// The transfer encryption of a Secret Service session by OpenSSL: a Diffie-Hellman exchange over
// the 1024-bit IETF group, HKDF-SHA256 of the shared secret to an AES-128 key, and AES-128-CBC
// with PKCS#7 padding for every secret sent or received. The shared secret, the derived key and
// plaintext that fails to decrypt are overwritten before their memory is released.
class SecretSessionCipher final : public SessionCipher {
public:
    // Our half of the exchange; nullopt when the crypto library fails.
    static std::optional<SecretSessionCipher> create();

    ~SecretSessionCipher() override;
    SecretSessionCipher(SecretSessionCipher&&) noexcept;
    SecretSessionCipher& operator=(SecretSessionCipher&&) noexcept;

    QByteArray publicKey() const override;
    bool agree(const QByteArray& peerPublicKey) override;
    std::optional<Sealed> seal(const QByteArray& plain) const override;
    std::optional<QByteArray> open(const QByteArray& iv,
                                   const QByteArray& ciphertext) const override;

private:
    struct KeyPair;
    explicit SecretSessionCipher(std::unique_ptr<KeyPair> keys);

    std::unique_ptr<KeyPair> m_keys;
    QByteArray m_aesKey;
};

} // namespace velmora
