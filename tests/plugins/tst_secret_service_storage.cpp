#include "await.h"
#include "core/storage/token_storage.h"
#include "fake_preferences.h"
#include "fake_secret_service.h"
#include "plugins/crypto/openssl_crypto_provider.h"
#include "plugins/secret_service/secret_service_storage.h"
#include "private_bus.h"
#include "test_registry.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kSecretServiceStorageTimeoutMs = 20'000;

std::shared_ptr<const CryptoProvider> opensslCrypto()
{
    return std::make_shared<OpenSslCryptoProvider>();
}
// A service's items, and those of the default service, which also owns the items that earlier
// versions stored without an address.
const SecureItemOwner kOwner{u"http://127.0.0.1:8765/api/v1"_s, false};
const SecureItemOwner kOtherOwner{u"https://other.example/api/v1"_s, false};
const SecureItemOwner kDefaultOwner{u"https://api.velmora.app/api/v1"_s, true};

// Runs the desktop's own Secret Service tool (libsecret's secret-tool) and returns its output.
QByteArray secretTool(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess tool;
    // It prints an item's attributes on the error channel.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(u"secret-tool"_s, arguments);
    tool.write(input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(kSecretServiceStorageTimeoutMs) || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

} // namespace

// The real protected storage, against a Secret Service in a private D-Bus session (see
// tests.cmake), and with no session bus at all.
class TestSecretServiceStorage : public QObject {
    Q_OBJECT

    QString m_firstOwner;

    bool ownerChanged() const
    {
        const auto owner =
            QDBusConnection::sessionBus().interface()->serviceOwner(u"org.freedesktop.secrets"_s);
        return owner.isValid() && owner.value() != m_firstOwner;
    }

private slots:
    void initTestCase()
    {
        m_firstOwner = QDBusConnection::sessionBus()
                           .interface()
                           ->serviceOwner(u"org.freedesktop.secrets"_s)
                           .value();
        QVERIFY(!m_firstOwner.isEmpty());
    }

    void tokens_roundTripThroughTheSecretService()
    {
        SecretServiceStorage store(opensslCrypto(), u"Velmora-test"_s);
        FakePreferences preferences;
        TokenStorage tokens(store, preferences, QUrl(kOwner.address));
        await(tokens.saveTokens(u"access-ü"_s, u"refresh-ş"_s), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(tokens.readAccessToken(), kSecretServiceStorageTimeoutMs),
                 std::optional(u"access-ü"_s));
        QCOMPARE(await(tokens.readRefreshToken(), kSecretServiceStorageTimeoutMs),
                 std::optional(u"refresh-ş"_s));
        await(tokens.clear(), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(tokens.readAccessToken(), kSecretServiceStorageTimeoutMs),
                 std::optional<QString>());
        // Deleting what is already gone is not a failure.
        await(tokens.clear(), kSecretServiceStorageTimeoutMs);
    }

    void write_storesOneItemOtherKeyringClientsRead()
    {
        SecretServiceStorage store(opensslCrypto(), u"Velmora-interop"_s);
        await(store.write(u"token"_s, u"first"_s, kOwner), kSecretServiceStorageTimeoutMs);
        await(store.write(u"token"_s, u"second-ğ"_s, kOwner), kSecretServiceStorageTimeoutMs);

        const QStringList match{u"user"_s, u"token"_s, u"server"_s, u"Velmora-interop"_s};
        QCOMPARE(QString::fromUtf8(secretTool(QStringList{u"lookup"_s} + match)), u"second-ğ"_s);
        // The second write replaced the first item, which carries its owner's address and not
        // the "type" of the items written before there was one.
        const QString items =
            QString::fromUtf8(secretTool(QStringList{u"search"_s, u"--all"_s} + match));
        QCOMPARE(items.count(u"label = Velmora-interop"_s), 1);
        QVERIFY2(items.contains(u"attribute.address = "_s + kOwner.address), qPrintable(items));
        QVERIFY2(!items.contains(u"attribute.type"_s), qPrintable(items));
        QVERIFY2(items.contains(u"schema = org.qt.keychain"_s), qPrintable(items));

        await(store.remove(u"token"_s, kOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(secretTool(QStringList{u"lookup"_s} + match), QByteArray());
    }

    void items_belongToTheAddressTheyWereStoredFor()
    {
        SecretServiceStorage store(opensslCrypto(), u"Velmora-owners"_s);
        await(store.write(u"token"_s, u"burası"_s, kOwner), kSecretServiceStorageTimeoutMs);
        await(store.write(u"token"_s, u"öteki"_s, kOtherOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(store.read(u"token"_s, kOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"burası"_s));
        QCOMPARE(await(store.read(u"token"_s, kOtherOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"öteki"_s));
        // Not even the default service reads another address's item.
        QCOMPARE(await(store.read(u"token"_s, kDefaultOwner), kSecretServiceStorageTimeoutMs),
                 std::optional<QString>());

        await(store.remove(u"token"_s, kOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(store.read(u"token"_s, kOwner), kSecretServiceStorageTimeoutMs),
                 std::optional<QString>());
        QCOMPARE(await(store.read(u"token"_s, kOtherOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"öteki"_s));
        await(store.remove(u"token"_s, kOtherOwner), kSecretServiceStorageTimeoutMs);
    }

    void itemWithoutAddress_isReadAndDeletedOnlyByTheDefaultService()
    {
        // What QtKeychain (through libsecret) and earlier versions left behind for this key.
        secretTool({u"store"_s, u"--label=Velmora-legacy"_s, u"user"_s, u"access"_s, u"server"_s,
                    u"Velmora-legacy"_s, u"type"_s, u"plaintext"_s},
                   u"eski-oturum-ç"_s.toUtf8());
        const QStringList earlier{u"lookup"_s,         u"user"_s, u"access"_s,   u"server"_s,
                                  u"Velmora-legacy"_s, u"type"_s, u"plaintext"_s};
        SecretServiceStorage store(opensslCrypto(), u"Velmora-legacy"_s);
        QCOMPARE(await(store.read(u"access"_s, kOwner), kSecretServiceStorageTimeoutMs),
                 std::optional<QString>());
        await(store.remove(u"access"_s, kOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(QString::fromUtf8(secretTool(earlier)), u"eski-oturum-ç"_s);

        QCOMPARE(await(store.read(u"access"_s, kDefaultOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"eski-oturum-ç"_s));
        QCOMPARE(await(store.read(u"refresh"_s, kDefaultOwner), kSecretServiceStorageTimeoutMs),
                 std::optional<QString>());
        // Its own item comes first; deleting takes both.
        await(store.write(u"access"_s, u"yeni"_s, kDefaultOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(store.read(u"access"_s, kDefaultOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"yeni"_s));
        await(store.remove(u"access"_s, kDefaultOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(store.read(u"access"_s, kDefaultOwner), kSecretServiceStorageTimeoutMs),
                 std::optional<QString>());
        QCOMPARE(secretTool(earlier), QByteArray());
    }

    // Each storage opens its own encrypted session. About one shared secret in 256 starts with
    // a zero byte, which both sides must keep for the key derivation; many sessions find out.
    void read_decryptsInEveryFreshSession()
    {
        {
            SecretServiceStorage writer(opensslCrypto(), u"Velmora-sessions"_s);
            await(writer.write(u"token"_s, u"oturum"_s, kOwner), kSecretServiceStorageTimeoutMs);
        }
        for (int i = 0; i < 600; ++i) {
            SecretServiceStorage reader(opensslCrypto(), u"Velmora-sessions"_s);
            QCOMPARE(await(reader.read(u"token"_s, kOwner), kSecretServiceStorageTimeoutMs),
                     std::optional(u"oturum"_s));
        }
    }

    void requests_runInTheOrderAsked()
    {
        SecretServiceStorage store(opensslCrypto(), u"Velmora-order"_s);
        // Asked at once: each one sees the result of the ones before it.
        auto first = store.write(u"k"_s, u"1"_s, kOwner);
        auto removed = store.remove(u"k"_s, kOwner);
        auto afterRemove = store.read(u"k"_s, kOwner);
        auto second = store.write(u"k"_s, u"2"_s, kOwner);
        auto afterWrite = store.read(u"k"_s, kOwner);
        await(first, kSecretServiceStorageTimeoutMs);
        await(removed, kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(afterRemove, kSecretServiceStorageTimeoutMs), std::optional<QString>());
        await(second, kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(afterWrite, kSecretServiceStorageTimeoutMs), std::optional(u"2"_s));

        // Look-ups asked at once run side by side and share the one session they open.
        SecretServiceStorage fresh(opensslCrypto(), u"Velmora-order"_s);
        auto one = fresh.read(u"k"_s, kOwner);
        auto two = fresh.read(u"k"_s, kOwner);
        auto missing = fresh.read(u"none"_s, kOwner);
        QCOMPARE(await(one, kSecretServiceStorageTimeoutMs), std::optional(u"2"_s));
        QCOMPARE(await(two, kSecretServiceStorageTimeoutMs), std::optional(u"2"_s));
        QCOMPARE(await(missing, kSecretServiceStorageTimeoutMs), std::optional<QString>());
        await(store.remove(u"k"_s, kOwner), kSecretServiceStorageTimeoutMs);
    }

    // A read takes several round trips to the service (search, session, secret); none of them
    // waits for the thread that asked, which at start paints the first screen meanwhile. Only
    // handing the answer back does.
    void read_goesOnWhileTheAskingThreadIsBusy()
    {
        SecretServiceStorage store(opensslCrypto(), u"Velmora-busy"_s);
        await(store.write(u"k"_s, u"meşgul"_s, kOwner), kSecretServiceStorageTimeoutMs);
        SecretServiceStorage fresh(opensslCrypto(), u"Velmora-busy"_s);
        const QObjectList before = QCoreApplication::instance()->children();
        auto read = fresh.read(u"k"_s, kOwner);
        // The answer comes back through an object of this thread's that the read made (the relay
        // of settledOnCallingThread, which the application owns).
        QObject* handOver = nullptr;
        for (QObject* child : QCoreApplication::instance()->children()) {
            if (!before.contains(child))
                handOver = child;
        }
        QVERIFY2(handOver, "the read made no object to hand its answer over through");
        // This thread runs no event loop meanwhile: of what is posted here it delivers only what
        // comes to that object, the answer, and nothing a round trip could wait for.
        QVERIFY(busyWaitUntil(
            [&] {
                QCoreApplication::sendPostedEvents(handOver, QEvent::MetaCall);
                return read.isFinished();
            },
            "the read did not end while its thread was busy", kSecretServiceStorageTimeoutMs));
        QCOMPARE(read.result(), std::optional(u"meşgul"_s));
        await(store.remove(u"k"_s, kOwner), kSecretServiceStorageTimeoutMs);
    }

    // The keyring's thread asks for the window's handle on the storage's own thread, where the
    // window is, and the prompt carries it.
    void prompt_namesTheWindowAskedForOnTheStoragesThread()
    {
        PrivateBus bus;
        FakeSecretService service(bus.address());
        QVERIFY(service.isRegistered());
        service.addItem({"kilitli", 1, /*locked*/ true, {}});
        {
            const auto connection = QDBusConnection::connectToBus(bus.address(), u"prompting"_s);
            SecretServiceStorage store(opensslCrypto(), u"Velmora-test"_s, connection);
            QThread* askedOn = nullptr;
            store.setPromptWindow([&askedOn] {
                askedOn = QThread::currentThread();
                return u"62914563"_s;
            });
            QCOMPARE(await(store.read(u"k"_s, kOwner), kSecretServiceStorageTimeoutMs),
                     std::optional(u"kilitli"_s));
            QCOMPARE(service.promptWindows(), QStringList{u"62914563"_s});
            QCOMPARE(askedOn, QThread::currentThread());
        }
        QDBusConnection::disconnectFromBus(u"prompting"_s);
    }

    void restartedService_getsANewSessionFromTheSameStorage()
    {
        SecretServiceStorage store(opensslCrypto(), u"Velmora-restart"_s);
        await(store.write(u"k"_s, u"önce"_s, kOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(store.read(u"k"_s, kOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"önce"_s));

        // A new keyring daemon takes over the bus name; it knows nothing of our session.
        QProcess replacement;
        replacement.start(u"gnome-keyring-daemon"_s,
                          {u"--replace"_s, u"--unlock"_s, u"--components=secrets"_s});
        replacement.write(qgetenv("VELMORA_TEST_KEYRING_PASSWORD"));
        replacement.closeWriteChannel();
        QVERIFY(replacement.waitForFinished(kSecretServiceStorageTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(ownerChanged(), kSecretServiceStorageTimeoutMs);

        QCOMPARE(await(store.read(u"k"_s, kOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"önce"_s));
        await(store.write(u"k"_s, u"sonra"_s, kOwner), kSecretServiceStorageTimeoutMs);
        QCOMPARE(await(store.read(u"k"_s, kOwner), kSecretServiceStorageTimeoutMs),
                 std::optional(u"sonra"_s));
        await(store.remove(u"k"_s, kOwner), kSecretServiceStorageTimeoutMs);
    }

    void withoutASessionBus_failsInsteadOfFallingBack()
    {
        const auto bus =
            QDBusConnection::connectToBus(u"unix:path=/nonexistent/velmora-bus"_s, u"nowhere"_s);
        SecretServiceStorage store(opensslCrypto(), u"Velmora-test"_s, bus);
        awaitFailure<SecureStorageError>(store.write(u"k"_s, u"v"_s, kOwner),
                                         kSecretServiceStorageTimeoutMs);
        awaitFailure<SecureStorageError>(store.read(u"k"_s, kOwner),
                                         kSecretServiceStorageTimeoutMs);
    }

    void withoutASecretService_failsInsteadOfFallingBack()
    {
        // A bus of our own on which nobody provides the Secret Service.
        PrivateBus empty;
        QVERIFY(!empty.address().isEmpty());
        {
            const auto bus = QDBusConnection::connectToBus(empty.address(), u"empty"_s);
            QVERIFY(bus.isConnected());
            SecretServiceStorage store(opensslCrypto(), u"Velmora-test"_s, bus);
            const auto error = awaitFailure<SecureStorageError>(store.read(u"k"_s, kOwner),
                                                                kSecretServiceStorageTimeoutMs);
            QVERIFY2(error.message().startsWith(u"Secure storage failed: "_s),
                     qPrintable(error.message()));
        }
        QDBusConnection::disconnectFromBus(u"empty"_s);
    }

    // Last: it leaves the keyring locked for the rest of this process.
    void lockedKeyring_withNoWayToUnlockIt_failsInsteadOfWaiting()
    {
        SecretServiceStorage store(opensslCrypto(), u"Velmora-locked"_s);
        await(store.write(u"k"_s, u"v"_s, kOwner), kSecretServiceStorageTimeoutMs);
        auto service = [](const QString& method, const QVariantList& arguments) {
            auto call = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s,
                                                       u"/org/freedesktop/secrets"_s,
                                                       u"org.freedesktop.Secret.Service"_s, method);
            call.setArguments(arguments);
            return QDBusConnection::sessionBus().call(call);
        };
        const auto alias = service(u"ReadAlias"_s, {u"default"_s});
        const auto collection = alias.arguments().value(0).value<QDBusObjectPath>();
        QVERIFY(!collection.path().isEmpty());
        const auto locked =
            service(u"Lock"_s, {QVariant::fromValue(QList<QDBusObjectPath>{collection})});
        QCOMPARE(locked.type(), QDBusMessage::ReplyMessage);

        // The service asks its prompter for the password; with no display there is none, so
        // the prompt ends dismissed (or fails) and the read reports it.
        const auto readError = awaitFailure<SecureStorageError>(store.read(u"k"_s, kOwner),
                                                                kSecretServiceStorageTimeoutMs);
        QVERIFY2(readError.message().contains(u"prompt"_s), qPrintable(readError.message()));
        const auto writeError = awaitFailure<SecureStorageError>(
            store.write(u"k"_s, u"w"_s, kOwner), kSecretServiceStorageTimeoutMs);
        QVERIFY2(writeError.message().contains(u"prompt"_s), qPrintable(writeError.message()));
    }
};

VELMORA_GUILESS_TEST(TestSecretServiceStorage)
#include "tst_secret_service_storage.moc"
