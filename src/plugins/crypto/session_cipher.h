#pragma once

#include <cstring>
#include <optional>
#include <QByteArray>

namespace velmora {

// One side of a Secret Service session's transfer encryption
// ("dh-ietf1024-sha256-aes128-cbc-pkcs7"): made with our half of the key exchange, completed with
// the service's, then sealing and opening every secret sent or received. Secrets never cross the
// bus in the clear.
class SessionCipher {
public:
    static constexpr const char* kAlgorithm = "dh-ietf1024-sha256-aes128-cbc-pkcs7";

    struct Sealed {
        QByteArray iv;
        QByteArray ciphertext;
    };

    virtual ~SessionCipher() = default;

    // The public key to send with OpenSession (big-endian, unsigned).
    virtual QByteArray publicKey() const = 0;
    // Completes the exchange with the service's public key; false when it is not a valid key.
    virtual bool agree(const QByteArray& peerPublicKey) = 0;

    virtual std::optional<Sealed> seal(const QByteArray& plain) const = 0;
    virtual std::optional<QByteArray> open(const QByteArray& iv,
                                           const QByteArray& ciphertext) const = 0;

    // Overwrites the bytes of `bytes` with zeros where this array alone owns them. A buffer that
    // another QByteArray shares, or raw data it does not own, is left to its owner: writing
    // through this array would only detach it and wipe a fresh copy.
    static void wipe(QByteArray& bytes)
    {
        // data() on a shared array would copy it first; only a buffer of our own is wiped.
        if (bytes.isEmpty() || !bytes.isDetached())
            return;
        // Unlike memset, never left out for memory that is not read again.
        explicit_bzero(bytes.data(), size_t(bytes.size()));
    }

protected:
    SessionCipher() = default;
    SessionCipher(const SessionCipher&) = default;
    SessionCipher(SessionCipher&&) = default;
    SessionCipher& operator=(const SessionCipher&) = default;
    SessionCipher& operator=(SessionCipher&&) = default;
};

} // namespace velmora
