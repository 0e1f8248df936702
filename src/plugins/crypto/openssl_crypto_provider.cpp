/*
 * Joins the OpenSSL session cipher and signature check behind one provider. It holds no state, and
 * each call makes what it needs afresh.
 */
#include "plugins/crypto/openssl_crypto_provider.h"

#include "plugins/crypto/openssl_signature_verifier.h"
#include "plugins/crypto/secret_session_cipher.h"

namespace velmora {

std::unique_ptr<SessionCipher> OpenSslCryptoProvider::createSessionCipher() const
{
    auto cipher = SecretSessionCipher::create();
    // The cipher can be moved but not copied, so it is moved out of the optional into a heap
    // object that the caller owns.
    return cipher ? std::make_unique<SecretSessionCipher>(std::move(*cipher)) : nullptr;
}

bool OpenSslCryptoProvider::verifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                                          const QByteArray& signature) const
{
    return OpenSslSignatureVerifier().verifyEd25519(publicKey, message, signature);
}

} // namespace velmora
