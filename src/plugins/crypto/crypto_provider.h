#pragma once

#include "core/platform/signature_verifier.h"
#include "plugins/crypto/session_cipher.h"

#include <memory>

namespace velmora {

// The work the platform services hand to the crypto library: the Secret Service's transfer
// encryption and the check of a release's signature. OpenSSL does it in `data/crypto.so`, which
// the application loads the first time either is needed (LazyCryptoProvider): a start with neither
// a stored session nor an update to check loads no crypto library at all.
class CryptoProvider : public SignatureVerifier {
public:
    // Our half of a new session's key exchange; null when the library fails or is missing.
    virtual std::unique_ptr<SessionCipher> createSessionCipher() const = 0;
};

} // namespace velmora
