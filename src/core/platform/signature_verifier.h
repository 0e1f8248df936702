#pragma once

#include <QByteArray>

namespace velmora {

// Checks detached signatures with the platform's cryptography (OpenSSL's libcrypto on Linux), so
// that no primitive of our own ever decides whether something is genuine.
class SignatureVerifier {
public:
    static constexpr const char* kServiceName = "signature_verification";

    virtual ~SignatureVerifier() = default;

    // Whether `signature` is the Ed25519 signature of exactly `message` under `publicKey` (the
    // key's 32 raw bytes). A key or signature of the wrong length never verifies.
    virtual bool verifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                               const QByteArray& signature) const = 0;
};

} // namespace velmora
