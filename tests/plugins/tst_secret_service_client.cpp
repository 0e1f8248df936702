#include "await.h"
#include "core/platform/secure_storage.h"
#include "core/time/manual_timer_factory.h"
#include "fake_secret_service.h"
#include "plugins/crypto/openssl_crypto_provider.h"
#include "plugins/secret_service/secret_service_client.h"
#include "private_bus.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr int kSecretServiceClientTimeoutMs = 20'000;
const QString kClientConnection = u"secret-service-client"_s;
const SecretServiceClient::Attributes kAttributes{{u"user"_s, u"access"_s},
                                                  {u"server"_s, u"Velmora-test"_s}};

// The client on a bus of its own, where the fake provides the Secret Service, with prompt
// time-outs on a clock the test moves.
struct Fixture {
    PrivateBus bus;
    FakeSecretService service{bus.address()};
    ManualTimerFactory timers;
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), kClientConnection);
    std::optional<SecretServiceClient> client{
        std::in_place, std::make_shared<OpenSslCryptoProvider>(), connection, timers};

    ~Fixture()
    {
        client.reset();
        QDBusConnection::disconnectFromBus(kClientConnection);
    }
};

} // namespace

// The mechanics of the Secret Service client against a service that does what a real keyring
// will not do on demand (tst_secret_service_storage runs it against a real one).
class TestSecretServiceClient : public QObject {
    Q_OBJECT

private slots:
    void unansweredPrompt_failsAfterAMinuteAndLetsLaterRequestsRun()
    {
        Fixture f;
        QVERIFY(f.service.isRegistered());
        f.service.setAnswersPrompts(false);
        f.service.addItem({"eski-jeton", 1, /*locked*/ true, {}});
        auto read = f.client->lookup(kAttributes);
        // Asked after the read, so it waits for the read to end.
        auto cleared = f.client->clear(kAttributes);
        QTRY_COMPARE_WITH_TIMEOUT(f.service.promptWindows().size(), 1,
                                  kSecretServiceClientTimeoutMs);

        f.timers.advance(59s);
        QVERIFY(!read.isFinished());
        QVERIFY(!cleared.isFinished());

        // Someone answers the next prompt; the first one is given up and taken down.
        f.service.setAnswersPrompts(true);
        f.timers.advance(1s);
        const auto error = awaitFailure<SecureStorageError>(read, kSecretServiceClientTimeoutMs);
        QVERIFY2(error.message().contains(u"no answer within 60 seconds"_s),
                 qPrintable(error.message()));
        await(cleared, kSecretServiceClientTimeoutMs);
        QCOMPARE(f.service.items(), QList<QDBusObjectPath>());
        QCOMPARE(f.service.promptWindows().size(), 2);
        QCOMPARE(f.service.dismissedPrompts().size(), 1);
    }

    // Secrets only ever cross the bus encrypted: a service that will not do that is not used.
    void serviceRefusingTheEncryptedSession_failsWithoutAskingForAPlainOne_data()
    {
        QTest::addColumn<QString>("error");
        QTest::newRow("algorithm not supported") << u"org.freedesktop.DBus.Error.NotSupported"_s;
        QTest::newRow("other failure") << u"org.freedesktop.DBus.Error.AccessDenied"_s;
    }

    void serviceRefusingTheEncryptedSession_failsWithoutAskingForAPlainOne()
    {
        QFETCH(QString, error);
        Fixture f;
        QVERIFY(f.service.isRegistered());
        f.service.addItem({"jeton", 1, false, {}});
        f.service.refuseSessions(error);
        awaitFailure<SecureStorageError>(f.client->lookup(kAttributes),
                                         kSecretServiceClientTimeoutMs);
        QCOMPARE(f.service.requestedAlgorithms(),
                 QStringList{QString::fromLatin1(SecretSessionCipher::kAlgorithm)});
    }

    // A search that finds nothing needs no session: a service that would refuse one still
    // answers "nothing stored" (a first start).
    void lookupFindingNothing_succeedsEvenWhenTheSessionIsRefused()
    {
        Fixture f;
        QVERIFY(f.service.isRegistered());
        f.service.refuseSessions(u"org.freedesktop.DBus.Error.NotSupported"_s);
        QCOMPARE(await(f.client->lookup(kAttributes), kSecretServiceClientTimeoutMs),
                 std::optional<QByteArray>());
    }

    void read_takesOnlyASecretOfItsOwnSession_data()
    {
        QTest::addColumn<QString>("answeredSession"); // empty: the session the client asked with
        QTest::addColumn<bool>("read");
        QTest::newRow("own session") << QString() << true;
        QTest::newRow("another session") << u"/org/freedesktop/secrets/session/other"_s << false;
        QTest::newRow("no session") << u"/"_s << false;
    }

    void read_takesOnlyASecretOfItsOwnSession()
    {
        QFETCH(QString, answeredSession);
        QFETCH(bool, read);
        Fixture f;
        QVERIFY(f.service.isRegistered());
        f.service.addItem({"jeton", 1, false, {}});
        if (!answeredSession.isEmpty())
            f.service.answerForSession(QDBusObjectPath(answeredSession));
        if (read) {
            QCOMPARE(await(f.client->lookup(kAttributes), kSecretServiceClientTimeoutMs),
                     std::optional(QByteArray("jeton")));
        } else {
            const auto error = awaitFailure<SecureStorageError>(f.client->lookup(kAttributes),
                                                                kSecretServiceClientTimeoutMs);
            QVERIFY2(error.message().contains(u"another session"_s), qPrintable(error.message()));
        }
    }

    void prompt_namesTheWindowItBelongsTo_data()
    {
        QTest::addColumn<bool>("provided");
        QTest::addColumn<QString>("windowId");
        QTest::newRow("no provider") << false << QString();
        QTest::newRow("no window yet") << true << QString();
        QTest::newRow("X11 window") << true << u"62914563"_s;
    }

    void prompt_namesTheWindowItBelongsTo()
    {
        QFETCH(bool, provided);
        QFETCH(QString, windowId);
        Fixture f;
        QVERIFY(f.service.isRegistered());
        if (provided)
            f.client->setWindowIdProvider([windowId] { return windowId; });
        f.service.addItem({"jeton", 1, /*locked*/ true, {}});
        QCOMPARE(await(f.client->lookup(kAttributes), kSecretServiceClientTimeoutMs),
                 std::optional(QByteArray("jeton")));
        QCOMPARE(f.service.promptWindows(), QStringList{windowId});
    }

    // Items are added in the order given, each with its secret, modification time, whether it
    // is locked and the last part of its object path; searches list them in that order.
    void read_ofSeveralMatchingItems_takesTheNewest_data()
    {
        QTest::addColumn<QList<QByteArray>>("secrets");
        QTest::addColumn<QList<qulonglong>>("modified");
        QTest::addColumn<QList<bool>>("locked");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("expected");
        const QStringList numbered{u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("newest listed first")
            << QList<QByteArray>{"c", "b", "a"} << QList<qulonglong>{300, 200, 100}
            << QList<bool>{false, false, false} << numbered << QByteArray("c");
        QTest::newRow("newest listed last")
            << QList<QByteArray>{"a", "b", "c"} << QList<qulonglong>{100, 200, 300}
            << QList<bool>{false, false, false} << numbered << QByteArray("c");
        QTest::newRow("newest locked")
            << QList<QByteArray>{"a", "c", "b"} << QList<qulonglong>{100, 300, 200}
            << QList<bool>{false, true, false} << numbered << QByteArray("c");
        QTest::newRow("same second: the lowest object path")
            << QList<QByteArray>{"b", "a", "c"} << QList<qulonglong>{200, 200, 100}
            << QList<bool>{false, false, false} << QStringList{u"7"_s, u"10"_s, u"3"_s}
            << QByteArray("a");
    }

    void read_ofSeveralMatchingItems_takesTheNewest()
    {
        QFETCH(QList<QByteArray>, secrets);
        QFETCH(QList<qulonglong>, modified);
        QFETCH(QList<bool>, locked);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, expected);
        Fixture f;
        QVERIFY(f.service.isRegistered());
        for (qsizetype i = 0; i < secrets.size(); ++i)
            f.service.addItem({secrets.at(i), modified.at(i), locked.at(i), names.at(i)});
        QCOMPARE(await(f.client->lookup(kAttributes), kSecretServiceClientTimeoutMs),
                 std::optional(expected));
    }
};

VELMORA_GUILESS_TEST(TestSecretServiceClient)
#include "tst_secret_service_client.moc"
