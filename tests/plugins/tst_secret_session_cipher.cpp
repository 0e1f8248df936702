#include "plugins/crypto/secret_session_cipher.h"
#include "test_registry.h"

#include <openssl/bn.h>
#include <QtTest>

using namespace velmora;

// The transfer encryption of Secret Service sessions, between two ends of our own (the service's
// end is exercised against a real keyring in tst_secret_service_storage).
class TestSecretSessionCipher : public QObject {
    Q_OBJECT

private:
    static std::pair<SecretSessionCipher, SecretSessionCipher> agreedPair()
    {
        auto ours = SecretSessionCipher::create();
        auto theirs = SecretSessionCipher::create();
        if (!ours || !theirs)
            qFatal("no key pair");
        const QByteArray ourKey = ours->publicKey();
        if (!ours->agree(theirs->publicKey()) || !theirs->agree(ourKey))
            qFatal("no agreement");
        return {std::move(*ours), std::move(*theirs)};
    }

private slots:
    void agreedEnds_openWhatTheOtherSealed_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("shorter than a block") << QByteArray("jeton");
        QTest::newRow("exactly one block") << QByteArray("0123456789abcdef");
        QTest::newRow("UTF-8 over blocks") << QStringLiteral("erişim-jetonu-ğüşıöç-😀").toUtf8();
    }

    void agreedEnds_openWhatTheOtherSealed()
    {
        QFETCH(QByteArray, plain);
        auto [ours, theirs] = agreedPair();
        const auto sealed = ours.seal(plain);
        QVERIFY(sealed);
        QCOMPARE(sealed->iv.size(), 16);
        // PKCS#7 always pads, so the ciphertext is whole blocks and longer than the text.
        QCOMPARE(sealed->ciphertext.size() % 16, 0);
        QVERIFY(sealed->ciphertext.size() > plain.size());
        QVERIFY(!sealed->ciphertext.contains(plain) || plain.isEmpty());
        QCOMPARE(theirs.open(sealed->iv, sealed->ciphertext), std::optional(plain));
    }

    void seal_usesAFreshIvEachTime()
    {
        auto [ours, theirs] = agreedPair();
        const auto first = ours.seal("aynı metin");
        const auto second = ours.seal("aynı metin");
        QVERIFY(first && second);
        QVERIFY(first->iv != second->iv);
        QVERIFY(first->ciphertext != second->ciphertext);
    }

    void open_refusesWhatItCannotHaveSealed()
    {
        auto [ours, theirs] = agreedPair();
        const auto sealed = ours.seal("gizli");
        QVERIFY(sealed);
        QCOMPARE(theirs.open(sealed->iv.left(8), sealed->ciphertext), std::nullopt);
        QCOMPARE(theirs.open(sealed->iv, sealed->ciphertext.left(7)), std::nullopt);
        // A third party's key does not open it (the padding check fails, or the text differs).
        auto [stranger, other] = agreedPair();
        Q_UNUSED(other);
        QVERIFY(stranger.open(sealed->iv, sealed->ciphertext)
                != std::optional(QByteArray("gizli")));
    }

    void beforeAgreement_nothingIsSealedOrOpened()
    {
        auto lone = SecretSessionCipher::create();
        QVERIFY(lone);
        QCOMPARE(lone->publicKey().size(), 128);
        QVERIFY(!lone->seal("gizli"));
        QCOMPARE(lone->open(QByteArray(16, 'x'), QByteArray(16, 'y')), std::nullopt);
    }

    // Key material and plaintext are wiped in place; a buffer that another array shares is not
    // ours to wipe, and writing through it would only detach it and wipe a copy of our making.
    void wipe_overwritesOnlyABufferTheArrayOwnsAlone()
    {
        QByteArray own("erişim-jetonu");
        const char* buffer = own.constData();
        SecretSessionCipher::wipe(own);
        QVERIFY(own.constData() == buffer);
        QCOMPARE(own, QByteArray(own.size(), '\0'));

        const QByteArray other("yenileme-jetonu");
        QByteArray shared = other;
        SecretSessionCipher::wipe(shared);
        QCOMPARE(other, QByteArray("yenileme-jetonu"));
        QVERIFY(shared.constData() == other.constData());

        const char text[] = "ham-veri";
        QByteArray view = QByteArray::fromRawData(text, qsizetype(sizeof(text)) - 1);
        SecretSessionCipher::wipe(view);
        QCOMPARE(QByteArray(text), QByteArray("ham-veri"));
    }

    void agree_refusesKeysOutsideTheGroup_data()
    {
        QTest::addColumn<QByteArray>("peerKey");
        // 0, 1 and p − 1 would force a known shared secret; p and above are not group members.
        BIGNUM* prime = BN_get_rfc2409_prime_1024(nullptr);
        QByteArray p(BN_num_bytes(prime), Qt::Uninitialized);
        BN_bn2bin(prime, reinterpret_cast<unsigned char*>(p.data()));
        BN_free(prime);
        QByteArray pMinusOne = p;
        pMinusOne[pMinusOne.size() - 1] = char(pMinusOne.back() - 1);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("zero") << QByteArray(1, '\0');
        QTest::newRow("one") << QByteArray(1, '\1');
        QTest::newRow("p - 1") << pMinusOne;
        QTest::newRow("p") << p;
        QTest::newRow("longer than p") << QByteArray(129, '\xff');
    }

    void agree_refusesKeysOutsideTheGroup()
    {
        QFETCH(QByteArray, peerKey);
        auto cipher = SecretSessionCipher::create();
        QVERIFY(cipher);
        QVERIFY(!cipher->agree(peerKey));
        QVERIFY(!cipher->seal("gizli"));
    }
};

VELMORA_APPLESS_TEST(TestSecretSessionCipher)
#include "tst_secret_session_cipher.moc"
