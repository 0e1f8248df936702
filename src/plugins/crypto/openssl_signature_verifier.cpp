/*
 * Checks an Ed25519 signature with OpenSSL: sizes first, then a key object built from the raw
 * bytes, then one verification over the whole message. A failure at any step gives the same false
 * as a signature that does not match.
 */
#include "plugins/crypto/openssl_signature_verifier.h"

#include "plugins/crypto/openssl_handles.h"

#include <memory>
#include <openssl/evp.h>

namespace velmora {

namespace {

using openssl::PKey;
using DigestContext = openssl::Handle<EVP_MD_CTX, EVP_MD_CTX_free>;

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

bool OpenSslSignatureVerifier::verifyEd25519(const QByteArray& publicKey, const QByteArray& message,
                                             const QByteArray& signature) const
{
    constexpr qsizetype kKeyBytes = 32;
    constexpr qsizetype kSignatureBytes = 64;
    // A 31-byte key or a 65-byte signature is turned away here, before OpenSSL is called.
    if (publicKey.size() != kKeyBytes || signature.size() != kSignatureBytes)
        return false;
    const PKey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytesOf(publicKey),
                                               size_t(publicKey.size())));
    // Either handle may be null, so the return expression tests both before using them. It
    // compares with 1 because OpenSSL can report an error as a negative number, which would count
    // as true.
    const DigestContext context(EVP_MD_CTX_new());
    // Ed25519 signs the message itself: no digest is named, and the message goes in one piece.
    return key && context
           && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
           && EVP_DigestVerify(context.get(), bytesOf(signature), size_t(signature.size()),
                               bytesOf(message), size_t(message.size()))
                  == 1;
}

} // namespace velmora
