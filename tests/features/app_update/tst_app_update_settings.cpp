/*
 * Checks when environment variables may replace the built-in update address and public key. The
 * table-driven test fills an environment object by hand and passes the kind of build as a flag, so
 * one test binary covers both kinds, and each result is compared with builtIn(). The other test
 * goes through the real process environment, where the expected address depends on how the binary
 * itself was built.
 */
#include "features/app_update/data/app_update_settings.h"
#include "test_registry.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// A key of the right shape that is not the build's.
const QString kAppUpdateSettingsOtherKey = QString::fromLatin1(QByteArray(32, 'k').toBase64());

} // namespace

class TestAppUpdateSettings : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and deletes its folder with it, so the certificate path
    // stays valid through every row.
    QTemporaryDir m_folder;

    QString certificateFile()
    {
        // Any readable file: only a release build's refusal to open it matters here.
        const QString path = m_folder.filePath(u"certificate.pem"_s);
        // Closed by its destructor on return, so the text is on disk before a caller uses the
        // path.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("not a certificate");
        return path;
    }

private slots:
    // Which environment changes where updates come from, by the kind of build.
    void fromEnvironment_honoursTheStandInOnlyWhereBuiltFor_data()
    {
        QTest::addColumn<bool>("standInBuild");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("overridden");
        const QString loopback = u"https://127.0.0.1:8443/releases/latest.json"_s;
        QTest::newRow("release build, all three set")
            << false << loopback << kAppUpdateSettingsOtherKey << false;
        QTest::newRow("stand-in build, all three set")
            << true << loopback << kAppUpdateSettingsOtherKey << true;
        QTest::newRow("stand-in build, localhost")
            << true << u"https://localhost:8443/latest.json"_s << kAppUpdateSettingsOtherKey
            << true;
        QTest::newRow("stand-in build, another machine")
            << true << u"https://updates.example.com/latest.json"_s << kAppUpdateSettingsOtherKey
            << false;
        // The host is loopback here, so the scheme alone has to rule the address out.
        QTest::newRow("stand-in build, plain http")
            << true << u"http://127.0.0.1:8080/latest.json"_s << kAppUpdateSettingsOtherKey
            << false;
        QTest::newRow("stand-in build, no key") << true << loopback << QString() << false;
        // 31 and 32 bytes both encode to 44 Base64 characters, so this key can be told from a good
        // one by its decoded length but not by its text length.
        QTest::newRow("stand-in build, key of 31 bytes")
            << true << loopback << QString::fromLatin1(QByteArray(31, 'k').toBase64()) << false;
        QTest::newRow("stand-in build, key not Base64")
            << true << loopback << u"not*base64*at*all*"_s << false;
        QTest::newRow("stand-in build, nothing set") << true << QString() << QString() << false;
    }

    void fromEnvironment_honoursTheStandInOnlyWhereBuiltFor()
    {
        QFETCH(bool, standInBuild);
        QFETCH(QString, address);
        QFETCH(QString, key);
        QFETCH(bool, overridden);
        QProcessEnvironment environment;
        // An empty column leaves the variable out altogether instead of setting it to an empty
        // text.
        if (!address.isEmpty())
            environment.insert(u"VELMORA_UPDATE_MANIFEST_URL"_s, address);
        if (!key.isEmpty())
            environment.insert(u"VELMORA_UPDATE_PUBLIC_KEY"_s, key);
        // Set in every row, so even the row named "nothing set" carries a certificate path, and
        // the rows that expect the built-in settings also show that it adds no certificate.
        environment.insert(u"VELMORA_UPDATE_CERTIFICATE"_s, certificateFile());

        const AppUpdateSettings builtIn = AppUpdateSettings::builtIn();
        const AppUpdateSettings settings =
            AppUpdateSettings::fromEnvironment(environment, standInBuild);
        // No row may change the key id, not even one that swaps the key itself.
        QCOMPARE(settings.keyId, builtIn.keyId);
        if (overridden) {
            QCOMPARE(settings.manifestUrl, address);
            QCOMPARE(settings.publicKey, key);
        } else {
            QCOMPARE(settings.manifestUrl, builtIn.manifestUrl);
            QCOMPARE(settings.publicKey, builtIn.publicKey);
            QVERIFY(settings.loopbackCertificates.isEmpty());
        }
    }

    // configured() reads this process's environment under this build's rule: the tests' build
    // is a release one unless configured with VELMORA_UPDATE_STAND_IN.
    void configured_readsTheProcessEnvironmentUnderTheBuildsRule()
    {
        const QString address = u"https://127.0.0.1:8443/releases/latest.json"_s;
        qputenv("VELMORA_UPDATE_MANIFEST_URL", address.toUtf8());
        qputenv("VELMORA_UPDATE_PUBLIC_KEY", kAppUpdateSettingsOtherKey.toUtf8());
        const AppUpdateSettings settings = AppUpdateSettings::configured();
        // Unset before the comparison: a failing QCOMPARE returns at once and would leave the
        // variables to later tests in the same process.
        qunsetenv("VELMORA_UPDATE_MANIFEST_URL");
        qunsetenv("VELMORA_UPDATE_PUBLIC_KEY");
        QCOMPARE(settings.manifestUrl, AppUpdateSettings::acceptsStandIn()
                                           ? address
                                           : AppUpdateSettings::builtIn().manifestUrl);
    }
};

VELMORA_TEST(TestAppUpdateSettings)
#include "tst_app_update_settings.moc"
