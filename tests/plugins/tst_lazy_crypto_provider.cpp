/*
 * Checks the crypto library that is loaded at run time against crypto code the test calls
 * directly. The provider makes one end of a session and SecretSessionCipher the other; for
 * signatures, OpenSSL signs here and the provider verifies. The last test gives a path with no
 * library and expects refusals.
 */
#include "plugins/crypto/lazy_crypto_provider.h"
#include "plugins/crypto/openssl_handles.h"
#include "plugins/crypto/secret_session_cipher.h"
#include "test_registry.h"

#include <QDir>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// The tests that load the library need VELMORA_DATA_DIR set to the folder that holds it.
QString cryptoLibraryPath()
{
    return QDir(qEnvironmentVariable("VELMORA_DATA_DIR")).filePath(u"crypto.so"_s);
}

struct Signed {
    QByteArray publicKey;
    QByteArray signature;
};

// An Ed25519 key made for the test and its signature of `message`.
Signed signedByNewKey(const QByteArray& message)
{
    EVP_PKEY* raw = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    const openssl::PKey key(raw);
    Signed result;
    // An Ed25519 public key has 32 bytes and a signature 64. OpenSSL takes each length as the room
    // in the buffer and writes back what it used.
    size_t keyLength = 32;
    result.publicKey.resize(qsizetype(keyLength));
    EVP_PKEY_get_raw_public_key(
        key.get(), reinterpret_cast<unsigned char*>(result.publicKey.data()), &keyLength);
    const openssl::Handle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    size_t signatureLength = 64;
    result.signature.resize(qsizetype(signatureLength));
    // No digest is named because Ed25519 does its own hashing, and the message has to be signed in
    // one call.
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(result.signature.data()),
                   &signatureLength, reinterpret_cast<const unsigned char*>(message.constData()),
                   size_t(message.size()));
    return result;
}

} // namespace

// The crypto library ships as its own library and is loaded on first use.
class TestLazyCryptoProvider : public QObject {
    Q_OBJECT

private slots:
    void sessionCipher_fromTheLibrary_talksToAnotherSide()
    {
        const LazyCryptoProvider provider(cryptoLibraryPath());
        const std::unique_ptr<SessionCipher> ours = provider.createSessionCipher();
        auto theirs = SecretSessionCipher::create();
        QVERIFY(ours && theirs);
        // Each end needs the other's public key before anything can be sealed or opened.
        QVERIFY(ours->agree(theirs->publicKey()));
        QVERIFY(theirs->agree(ours->publicKey()));
        const auto sealed = ours->seal("erişim belirteci");
        QVERIFY(sealed);
        QCOMPARE(theirs->open(sealed->iv, sealed->ciphertext), QByteArray("erişim belirteci"));
    }

    void signature_isCheckedByTheLibrary()
    {
        const LazyCryptoProvider provider(cryptoLibraryPath());
        const QByteArray message = R"({"version":"1.0.5"})";
        const Signed good = signedByNewKey(message);
        QVERIFY(provider.verifyEd25519(good.publicKey, message, good.signature));
        // One added space must break the signature, while the check above shows that the provider
        // does not simply refuse everything.
        QVERIFY(!provider.verifyEd25519(good.publicKey, message + ' ', good.signature));
    }

    void missingLibrary_makesNoKeyAndTrustsNoSignature()
    {
        const LazyCryptoProvider provider(u"/nonexistent/crypto.so"_s);
        const QByteArray message = "manifest";
        // The signature is genuine, so a refusal below is not due to bad input.
        const Signed good = signedByNewKey(message);
        // Set up before the first use, which is the one that warns; the test fails if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"crypto library unavailable"_s));
        QVERIFY(!provider.createSessionCipher());
        // Tried once: the second use asks again without loading (or warning) again.
        QVERIFY(!provider.verifyEd25519(good.publicKey, message, good.signature));
    }
};

VELMORA_TEST(TestLazyCryptoProvider)
#include "tst_lazy_crypto_provider.moc"
