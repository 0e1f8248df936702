#include "await.h"
#include "core/async/futures.h"
#include "core/network/api_client.h"
#include "core/storage/token_storage.h"
#include "fake_preferences.h"
#include "fake_secure_storage.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kAccessKey = u"parlune_access_token"_s;
const QString kRefreshKey = u"parlune_refresh_token"_s;
const QUrl kService(u"http://127.0.0.1:8765/api/v1"_s);
const QString kServiceAddress = u"http://127.0.0.1:8765/api/v1"_s;
const QString kOtherAddress = u"https://other.example/api/v1"_s;

} // namespace

class TestTokenStorage : public QObject {
    Q_OBJECT

    FakePreferences m_preferences;

private slots:
    void init() { m_preferences.values.clear(); }

    void saveThenRead_returnsBothTokensUnderTheirKeysForTheService()
    {
        FakeSecureStorage store;
        TokenStorage tokens(store, m_preferences, kService);
        await(tokens.saveTokens(u"access-1"_s, u"refresh-1"_s));
        QCOMPARE(store.value(kAccessKey, kServiceAddress), std::optional(u"access-1"_s));
        QCOMPARE(store.value(kRefreshKey, kServiceAddress), std::optional(u"refresh-1"_s));
        QCOMPARE(store.items.size(), 2);
        QCOMPARE(await(tokens.readAccessToken()), std::optional(u"access-1"_s));
        QCOMPARE(await(tokens.readRefreshToken()), std::optional(u"refresh-1"_s));
    }

    void saveThenClear_leavesNeitherKey()
    {
        FakeSecureStorage store;
        TokenStorage tokens(store, m_preferences, kService);
        await(tokens.saveTokens(u"a"_s, u"r"_s));
        await(tokens.clear());
        QVERIFY(store.items.isEmpty());
        QCOMPARE(await(tokens.readAccessToken()), std::optional<QString>());
    }

    void owner_isTheServiceAddress_andOnlyTheDefaultOwnsTokensWithoutAddress_data()
    {
        QTest::addColumn<QUrl>("service");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("ownsItemsWithoutAddress");
        const QUrl defaultService = ApiClient::defaultBaseUrl();
        QTest::newRow("default service")
            << defaultService << defaultService.toString(QUrl::FullyEncoded) << true;
        QTest::newRow("another service") << kService << kServiceAddress << false;
        QTest::newRow("user info left out")
            << QUrl(u"http://ali:gizli@127.0.0.1:8765/api/v1"_s) << kServiceAddress << false;
    }
    void owner_isTheServiceAddress_andOnlyTheDefaultOwnsTokensWithoutAddress()
    {
        QFETCH(QUrl, service);
        QFETCH(QString, address);
        QFETCH(bool, ownsItemsWithoutAddress);
        const auto owner = TokenStorage::ownerOf(service);
        QCOMPARE(owner.address, address);
        QCOMPARE(owner.ownsItemsWithoutAddress, ownsItemsWithoutAddress);
    }

    // Which stored token a service reads, and which of them its clear() deletes.
    void readAndClear_keepToTheServicesOwnTokens_data()
    {
        QTest::addColumn<bool>("defaultService");
        QTest::addColumn<QStringList>("storedFor"); // "own", "other", "none" (no address)
        QTest::addColumn<std::optional<QString>>("read");
        QTest::addColumn<QStringList>("leftAfterClear");

        const QStringList none;
        QTest::newRow("own") << false << QStringList{u"own"_s} << std::optional(u"own"_s) << none;
        QTest::newRow("another service's") << false << QStringList{u"other"_s}
                                           << std::optional<QString>() << QStringList{u"other"_s};
        QTest::newRow("without address, another service")
            << false << QStringList{u"none"_s} << std::optional<QString>()
            << QStringList{u"none"_s};
        QTest::newRow("without address, default service")
            << true << QStringList{u"none"_s} << std::optional(u"none"_s) << none;
        QTest::newRow("own before the one without address")
            << true << QStringList{u"none"_s, u"own"_s} << std::optional(u"own"_s) << none;
        QTest::newRow("another's never stands in for one without address")
            << true << QStringList{u"other"_s} << std::optional<QString>()
            << QStringList{u"other"_s};
    }
    void readAndClear_keepToTheServicesOwnTokens()
    {
        QFETCH(bool, defaultService);
        QFETCH(QStringList, storedFor);
        QFETCH(std::optional<QString>, read);
        QFETCH(QStringList, leftAfterClear);

        const QUrl service = defaultService ? ApiClient::defaultBaseUrl() : kService;
        const QString ownAddress = TokenStorage::ownerOf(service).address;
        const auto addressOf = [&](const QString& whose) -> std::optional<QString> {
            if (whose == u"own")
                return ownAddress;
            if (whose == u"other")
                return kOtherAddress;
            return std::nullopt;
        };
        FakeSecureStorage store;
        for (const auto& whose : storedFor) {
            store.insert(kAccessKey, whose, addressOf(whose));
            store.insert(kRefreshKey, whose, addressOf(whose));
        }
        TokenStorage tokens(store, m_preferences, service);
        QCOMPARE(await(tokens.readAccessToken()), read);
        QCOMPARE(await(tokens.readRefreshToken()), read);

        await(tokens.clear());
        QStringList left;
        for (const auto& whose : storedFor) {
            if (store.value(kAccessKey, addressOf(whose))
                || store.value(kRefreshKey, addressOf(whose)))
                left.append(whose);
        }
        QCOMPARE(left, leftAfterClear);
    }

    void clearThatFails_leavesTheTokensMarkedForRemoval_untilNewOnesAreStored()
    {
        FakeSecureStorage store;
        TokenStorage tokens(store, m_preferences, kService);
        TokenStorage other(store, m_preferences, QUrl(kOtherAddress));
        await(tokens.saveTokens(u"a"_s, u"r"_s));
        await(other.saveTokens(u"a2"_s, u"r2"_s));
        QVERIFY(!tokens.removalPending());

        store.failWrites = true;
        awaitFailure<SecureStorageError>(tokens.clear());
        awaitFailure<SecureStorageError>(other.clear());
        QVERIFY(tokens.removalPending());
        QVERIFY(other.removalPending());
        // The mark outlives this run: it is a preference, per address.
        QCOMPARE(m_preferences.values.value(u"parlune.tokens_pending_removal"_s),
                 kServiceAddress + u' ' + kOtherAddress);

        store.failWrites = false;
        await(tokens.clear());
        QVERIFY(!tokens.removalPending());
        QVERIFY(other.removalPending());
        await(other.saveTokens(u"a3"_s, u"r3"_s));
        QVERIFY(!other.removalPending());
        QVERIFY(!m_preferences.values.contains(u"parlune.tokens_pending_removal"_s));
    }

    void storeGoneBeforeWriting_isAFailureNotASuccess()
    {
        auto store = std::make_unique<FakeSecureStorage>();
        TokenStorage tokens(*store, m_preferences, kService);
        auto saved = tokens.saveTokens(u"a"_s, u"r"_s);
        store.reset(); // its pending writes are cancelled
        QVERIFY_THROWS_EXCEPTION(OperationCancelled, await(saved));
    }

    void storeFailure_reachesTheCaller()
    {
        FakeSecureStorage store;
        TokenStorage tokens(store, m_preferences, kService);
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
