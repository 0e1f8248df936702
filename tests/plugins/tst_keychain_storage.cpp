#include "await.h"
#include "core/storage/token_storage.h"
#include "plugins/keychain_secure_storage.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// The real protected storage: against a Secret Service in a private D-Bus session, and with
// no Secret Service at all.
class TestKeychainStorage : public QObject {
    Q_OBJECT

private slots:
    void tokens_roundTripThroughTheSecretService()
    {
        KeychainSecureStorage store(u"Velmora-test"_s);
        TokenStorage tokens(store);
        await(tokens.saveTokens(u"access-ü"_s, u"refresh-ş"_s), 20'000);
        QCOMPARE(await(tokens.readAccessToken(), 20'000), std::optional(u"access-ü"_s));
        QCOMPARE(await(tokens.readRefreshToken(), 20'000), std::optional(u"refresh-ş"_s));
        await(tokens.clear(), 20'000);
        QCOMPARE(await(tokens.readAccessToken(), 20'000), std::optional<QString>());
        // Deleting what is already gone is not a failure.
        await(tokens.clear(), 20'000);
    }

    // Run on its own, with the session bus pointing nowhere (see tests.cmake).
    void withoutASecretService_failsInsteadOfFallingBack()
    {
        KeychainSecureStorage store(u"Velmora-test"_s);
        awaitFailure<SecureStorageError>(store.write(u"k"_s, u"v"_s), 20'000);
    }
};

QTEST_GUILESS_MAIN(TestKeychainStorage)
#include "tst_keychain_storage.moc"
