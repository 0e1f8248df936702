#include "await.h"
#include "core/async/futures.h"
#include "core/storage/token_storage.h"
#include "fake_secure_storage.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

class TestTokenStorage : public QObject {
    Q_OBJECT

private slots:
    void saveThenRead_returnsBothTokensUnderTheirKeys()
    {
        FakeSecureStorage store;
        TokenStorage tokens(store);
        await(tokens.saveTokens(u"access-1"_s, u"refresh-1"_s));
        QCOMPARE(store.values.value(u"parlune_access_token"_s), u"access-1"_s);
        QCOMPARE(store.values.value(u"parlune_refresh_token"_s), u"refresh-1"_s);
        QCOMPARE(await(tokens.readAccessToken()), std::optional(u"access-1"_s));
        QCOMPARE(await(tokens.readRefreshToken()), std::optional(u"refresh-1"_s));
    }

    void saveThenClear_leavesNeitherKey()
    {
        FakeSecureStorage store;
        TokenStorage tokens(store);
        await(tokens.saveTokens(u"a"_s, u"r"_s));
        await(tokens.clear());
        QVERIFY(store.values.isEmpty());
        QCOMPARE(await(tokens.readAccessToken()), std::optional<QString>());
    }

    void storeGoneBeforeWriting_isAFailureNotASuccess()
    {
        auto store = std::make_unique<FakeSecureStorage>();
        TokenStorage tokens(*store);
        auto saved = tokens.saveTokens(u"a"_s, u"r"_s);
        store.reset(); // its pending writes are cancelled
        QVERIFY_THROWS_EXCEPTION(OperationCancelled, await(saved));
    }

    void storeFailure_reachesTheCaller()
    {
        FakeSecureStorage store;
        TokenStorage tokens(store);
        store.failReads = true;
        const auto readError = awaitFailure<SecureStorageError>(tokens.readAccessToken());
        QVERIFY(!readError.message().isEmpty());
        store.failWrites = true;
        awaitFailure<SecureStorageError>(tokens.saveTokens(u"a"_s, u"r"_s));
        awaitFailure<SecureStorageError>(tokens.clear());
    }
};

VELMORA_GUILESS_TEST(TestTokenStorage)
#include "tst_token_storage.moc"
