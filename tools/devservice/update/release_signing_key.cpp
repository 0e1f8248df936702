/*
 * Wraps an Ed25519 key pair from OpenSSL and signs payloads with it. Copies of a ReleaseSigningKey
 * share one Key through a shared_ptr, so the pair is freed when the last copy goes. envelope()
 * relies on sign() for the signature, and failures in OpenSSL surface as std::runtime_error.
 */
#include "update/release_signing_key.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace devservice {

// Sole owner of the EVP_PKEY; copying is deleted because two owners would free it twice.
struct ReleaseSigningKey::Key {
    explicit Key(EVP_PKEY* key)
        : pkey(key)
    {
    }
    ~Key() { EVP_PKEY_free(pkey); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    EVP_PKEY* pkey;
};

ReleaseSigningKey::ReleaseSigningKey(std::shared_ptr<Key> key)
    : m_key(std::move(key))
{
}

ReleaseSigningKey ReleaseSigningKey::generate()
{
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!key)
        throw std::runtime_error("OpenSSL could not generate an Ed25519 key");
    return ReleaseSigningKey(std::make_shared<Key>(key));
}

QByteArray ReleaseSigningKey::publicKey() const
{
    QByteArray bytes(32, Qt::Uninitialized);
    size_t length = size_t(bytes.size());
    // The length goes in as the buffer's capacity and comes back as the number of bytes written.
    if (EVP_PKEY_get_raw_public_key(m_key->pkey, reinterpret_cast<unsigned char*>(bytes.data()),
                                    &length)
        != 1)
        throw std::runtime_error("OpenSSL could not export the public key");
    bytes.resize(qsizetype(length));
    return bytes;
}

QString ReleaseSigningKey::publicKeyBase64() const
{
    return QString::fromLatin1(publicKey().toBase64());
}

QByteArray ReleaseSigningKey::sign(const QByteArray& message) const
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    QByteArray signature(64, Qt::Uninitialized);
    size_t length = size_t(signature.size());
    // Ed25519 hashes internally, so no digest is named and the whole message is signed in one
    // call.
    const bool signedOk =
        context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key->pkey) == 1
        && EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          size_t(message.size()))
               == 1;
    // Freed before the check so that the throwing path releases it too; a null context is
    // accepted.
    EVP_MD_CTX_free(context);
    if (!signedOk)
        throw std::runtime_error("OpenSSL could not sign the manifest");
    signature.resize(qsizetype(length));
    return signature;
}

QJsonObject ReleaseSigningKey::envelope(const QString& keyId, const QByteArray& payload) const
{
    // The signature covers the raw payload, not its Base64 text, so a verifier decodes
    // signedPayload first.
    return {{QStringLiteral("keyId"), keyId},
            {QStringLiteral("signedPayload"), QString::fromLatin1(payload.toBase64())},
            {QStringLiteral("signature"), QString::fromLatin1(sign(payload).toBase64())}};
}

} // namespace devservice
