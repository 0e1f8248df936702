#pragma once

#include <memory>
#include <optional>
#include <QByteArray>

namespace velmora {

// The transfer encryption of a Secret Service session ("dh-ietf1024-sha256-aes128-cbc-pkcs7"):
// a Diffie-Hellman exchange over the 1024-bit IETF group, HKDF-SHA256 of the shared secret to an
// AES-128 key, and AES-128-CBC with PKCS#7 padding for every secret sent or received. Secrets
// never cross the bus in the clear. The shared secret, the derived key and plaintext that fails
// to decrypt are overwritten before their memory is released.
class SecretSessionCipher final {
public:
    static constexpr const char* kAlgorithm = "dh-ietf1024-sha256-aes128-cbc-pkcs7";

    struct Sealed {
        QByteArray iv;
        QByteArray ciphertext;
    };

    // Our half of the exchange; nullopt when the crypto library fails.
    static std::optional<SecretSessionCipher> create();

    ~SecretSessionCipher();
    SecretSessionCipher(SecretSessionCipher&&) noexcept;
    SecretSessionCipher& operator=(SecretSessionCipher&&) noexcept;

    // The public key to send with OpenSession (big-endian, unsigned).
    QByteArray publicKey() const;
    // Completes the exchange with the service's public key; false when it is not a valid key.
    bool agree(const QByteArray& peerPublicKey);

    std::optional<Sealed> seal(const QByteArray& plain) const;
    std::optional<QByteArray> open(const QByteArray& iv, const QByteArray& ciphertext) const;

    // Overwrites the bytes of `bytes` with zeros where this array alone owns them. A buffer that
    // another QByteArray shares, or raw data it does not own, is left to its owner: writing
    // through this array would only detach it and wipe a fresh copy.
    static void wipe(QByteArray& bytes);

private:
    struct KeyPair;
    explicit SecretSessionCipher(std::unique_ptr<KeyPair> keys);

    std::unique_ptr<KeyPair> m_keys;
    QByteArray m_aesKey;
};

} // namespace velmora
