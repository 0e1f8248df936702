#pragma once

#include <memory>
#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace devservice {

// A throw-away Ed25519 key that signs the stand-in's release manifests (and the tests'). It lives
// in memory only: the client learns its public half, the private half is never written anywhere.
class ReleaseSigningKey {
public:
    // A new key from OpenSSL's generator; throws std::runtime_error when OpenSSL cannot make one.
    static ReleaseSigningKey generate();

    // The public key's 32 raw bytes, and their Base64 as the client's setting takes it.
    QByteArray publicKey() const;
    QString publicKeyBase64() const;
    // The 64-byte Ed25519 signature of `message`.
    QByteArray sign(const QByteArray& message) const;

    // The envelope the update server hands out: the key's identifier, the payload's bytes and
    // their signature, both in Base64.
    QJsonObject envelope(const QString& keyId, const QByteArray& payload) const;

private:
    struct Key;
    explicit ReleaseSigningKey(std::shared_ptr<Key> key);

    std::shared_ptr<Key> m_key;
};

} // namespace devservice
