#pragma once

#include "core/platform/signature_verifier.h"

namespace velmora {

// Ed25519 verification by OpenSSL's libcrypto.
class OpenSslSignatureVerifier final : public SignatureVerifier {
public:
    bool verifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                       const QByteArray& signature) const override;
};

} // namespace velmora
