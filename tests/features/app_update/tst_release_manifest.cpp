/*
 * Runs signed release manifests through AppUpdateService::verifyAndSelect and checks which are
 * offered, which are passed over and which rule refuses the rest. Most tests start from a valid
 * payload, change one thing, sign it with the fixture's key and turn the result into an Outcome
 * through select(). Whether a change is made before or after signing decides which check it
 * reaches: changes to the payload before signing test the content rules, changes to the finished
 * envelope test the envelope, key and signature rules. The fixture and the service are made anew
 * for every row.
 */
#include "core/network/http_error.h"
#include "features/app_update/domain/release_rules.h"
#include "features/app_update/domain/update_errors.h"
#include "test_registry.h"
#include "update_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
namespace messages = velmora::update_messages;

namespace {

// Used both for the payload's artifact and for the expected release, so the two describe the same
// bytes.
const QByteArray kReleaseManifestInstaller = installerBytes(4096);

// Works on its own copy, so the caller's object stays as it was. An undefined value removes the
// key, which is how the rows for missing fields are written.
QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value)
{
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

QByteArray compact(const QJsonObject& payload)
{
    return QJsonDocument(payload).toJson(QJsonDocument::Compact);
}

// The compact payload grown to exactly `size` bytes by a key the contract does not know.
QByteArray payloadOfSize(const QJsonObject& payload, qsizetype size)
{
    // The base already holds the padding key with an empty text, so each 'x' adds exactly one
    // byte. With a base of 600 bytes and a size of 65536, the padding is 64936 characters. The
    // size must not be below that of the base.
    const QByteArray base = compact(with(payload, u"padding"_s, QString()));
    return compact(with(payload, u"padding"_s, QString(size - base.size(), u'x')));
}

// What verifyAndSelect makes of an envelope: the release or none, or the rule text it fails with
// (a decoder's failure reads "DecodeError: …").
struct Outcome {
    // Empty together with an empty failure means that the manifest was accepted but holds nothing
    // to offer.
    std::optional<AppRelease> release;
    QString failure;
};

} // namespace

class TestReleaseManifest : public QObject {
    Q_OBJECT

private:
    // Declared before the service, which is built from it, so that the service also goes first if
    // the members are destroyed without cleanup().
    std::unique_ptr<UpdateFixture> m_fixture;
    std::unique_ptr<AppUpdateService> m_service;

    // The defaults are the installed state that the rows are measured against: version 1.0.4,
    // build 5. Changing them changes what the eligibility, mandatory and contract rows mean.
    Outcome select(const QJsonObject& envelope, int installedBuild = 5,
                   const QString& installedVersion = u"1.0.4"_s)
    {
        try {
            return {m_service->verifyAndSelect(envelope, installedBuild, installedVersion), {}};
        } catch (const UpdateFormatError& error) {
            // Format errors keep their bare text, so tests can compare it with the message
            // constants. Decoder errors get a prefix below, so the two kinds can't be mistaken for
            // each other.
            return {std::nullopt, error.message()};
        } catch (const DecodeError& error) {
            return {std::nullopt, u"DecodeError: "_s + error.message()};
        }
    }
    // Build 6 is one above the installed build 5, so the unchanged payload is offered.
    QJsonObject validPayload(const QString& version = u"1.0.4"_s, int build = 6) const
    {
        return m_fixture->payload(version, build, kReleaseManifestInstaller);
    }
    // Signs the bytes exactly as given, so a payload that isn't JSON at all, or that has an exact
    // size, can still carry a good signature.
    QJsonObject signedEnvelope(const QByteArray& payload) const
    {
        return m_fixture->key.envelope(UpdateFixture::kKeyId.toString(), payload);
    }

private slots:
    // Qt Test calls this before each data row too, so a test may replace m_service without
    // affecting the next row.
    void init()
    {
        m_fixture = std::make_unique<UpdateFixture>();
        m_service = m_fixture->makeService();
    }
    void cleanup()
    {
        // The reverse of the order in init(): the service goes before the fixture it was made
        // from.
        m_service.reset();
        m_fixture.reset();
    }

    void signedManifest_verifiesAndYieldsTheRelease()
    {
        const Outcome outcome = select(m_fixture->envelope(validPayload(u"1.0.4"_s, 6)));
        // Compared before the release is looked at, so a refused manifest shows its rule text and
        // not just a missing release.
        QCOMPARE(outcome.failure, QString());
        QVERIFY(outcome.release);
        QCOMPARE(*outcome.release, m_fixture->release(u"1.0.4"_s, 6, kReleaseManifestInstaller));
        // The letters outside ASCII show that the text comes through UTF-8 and Base64 unchanged.
        QCOMPARE(outcome.release->notes, u"Hata düzeltmeleri."_s);
        QVERIFY(!outcome.release->mandatory);
    }

    void tamperedOrForeignSignature_failsBeforeThePayloadIsRead_data()
    {
        QTest::addColumn<QString>("tampering");
        QTest::newRow("one payload byte changed") << u"payload"_s;
        QTest::newRow("one signature byte changed") << u"signature"_s;
        QTest::newRow("signed by another key") << u"key"_s;
    }

    void tamperedOrForeignSignature_failsBeforeThePayloadIsRead()
    {
        QFETCH(QString, tampering);
        // Not even JSON once changed: a payload that is read before its signature fails
        // otherwise than with the signature's text.
        QByteArray payload = compact(validPayload());
        // Made over the untouched payload, so changing either of the two afterwards breaks the
        // match. The last case signs the same bytes with a fresh key instead.
        QByteArray signature = m_fixture->key.sign(payload);
        if (tampering == u"payload")
            payload[0] = '[';
        else if (tampering == u"signature")
            signature[10] = char(signature[10] ^ 0x01);
        else
            signature = devservice::ReleaseSigningKey::generate().sign(payload);
        // Put together by hand because the parts no longer belong together. The key id is still
        // the expected one, so the failure can't come from the unknown-key rule.
        const QJsonObject envelope{{u"keyId"_s, UpdateFixture::kKeyId.toString()},
                                   {u"signedPayload"_s, QString::fromLatin1(payload.toBase64())},
                                   {u"signature"_s, QString::fromLatin1(signature.toBase64())}};
        QCOMPARE(select(envelope).failure, messages::kBadSignature.toString());
    }

    void anotherKeyId_isUnknownEvenWithAGoodSignature_data()
    {
        QTest::addColumn<QJsonValue>("keyId");
        QTest::newRow("another key") << QJsonValue(u"parlune-release-2025-12"_s);
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("not a text") << QJsonValue(2026);
    }

    void anotherKeyId_isUnknownEvenWithAGoodSignature()
    {
        QFETCH(QJsonValue, keyId);
        // The signature covers the payload alone, so it stays good when the key id beside it is
        // changed or removed.
        const QJsonObject envelope = with(m_fixture->envelope(validPayload()), u"keyId"_s, keyId);
        QCOMPARE(select(envelope).failure, messages::kUnknownKey.toString());
    }

    void payloadSize_isCappedAt64KiB_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("failure");
        // 64 * 1024 = 65536 is the last size allowed. The limit applies to the decoded bytes:
        // their Base64 text is 87384 characters long and still passes.
        QTest::newRow("65536 bytes") << qsizetype(65536) << QString();
        QTest::newRow("65537 bytes") << qsizetype(65537) << messages::kBadSizes.toString();
    }

    void payloadSize_isCappedAt64KiB()
    {
        QFETCH(qsizetype, size);
        QFETCH(QString, failure);
        const QByteArray payload = payloadOfSize(validPayload(), size);
        // Guards the helper: if it missed the size by one byte, the two rows would no longer sit
        // on either side of the limit.
        QCOMPARE(payload.size(), size);
        const Outcome outcome = select(signedEnvelope(payload));
        QCOMPARE(outcome.failure, failure);
        // The accepted row also shows that a key unknown to the contract, here the padding,
        // doesn't fail the manifest.
        QCOMPARE(outcome.release.has_value(), failure.isEmpty());
    }

    void signatureOrKeyOfAnotherLength_failsTheSizeRule_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("signature of 63 bytes") << u"signature"_s;
        QTest::newRow("key of 31 bytes") << u"key"_s;
    }

    void signatureOrKeyOfAnotherLength_failsTheSizeRule()
    {
        QFETCH(QString, what);
        QJsonObject envelope = m_fixture->envelope(validPayload());
        if (what == u"signature") {
            // Decoded, cut and encoded again, so the text remains valid Base64 and just the length
            // is wrong.
            const QByteArray signature =
                QByteArray::fromBase64(envelope.value(u"signature").toString().toLatin1());
            envelope.insert(u"signature"_s, QString::fromLatin1(signature.left(63).toBase64()));
        } else {
            // The public key comes from the settings and not from the envelope, so a short key
            // needs a service of its own.
            AppUpdateSettings settings = m_fixture->settings();
            settings.publicKey =
                QString::fromLatin1(m_fixture->key.publicKey().left(31).toBase64());
            m_service = std::make_unique<AppUpdateService>(settings, m_fixture->platform());
        }
        QCOMPARE(select(envelope).failure, messages::kBadSizes.toString());
    }

    void malformedEnvelope_failsWithTheEnvelopeRuleOrTheDecoder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("failure");
        const QString envelope = messages::kBadEnvelope.toString();
        QTest::newRow("no payload")
            << u"signedPayload"_s << QJsonValue(QJsonValue::Undefined) << envelope;
        // The key is present but holds an object, which counts the same as a missing payload.
        QTest::newRow("payload not a text")
            << u"signedPayload"_s << QJsonValue(QJsonObject{}) << envelope;
        QTest::newRow("no signature")
            << u"signature"_s << QJsonValue(QJsonValue::Undefined) << envelope;
        // This is a text, so it satisfies the envelope rule and fails one step later, when '*'
        // turns up outside the Base64 alphabet.
        QTest::newRow("payload not Base64")
            << u"signedPayload"_s << QJsonValue(u"kein*base64"_s) << u"DecodeError"_s;
        QTest::newRow("signature not Base64")
            << u"signature"_s << QJsonValue(u"%%%"_s) << u"DecodeError"_s;
    }

    void malformedEnvelope_failsWithTheEnvelopeRuleOrTheDecoder()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, failure);
        const QJsonObject envelope = with(m_fixture->envelope(validPayload()), key, value);
        // Compared by prefix because the decoder's own message follows "DecodeError"; the envelope
        // rows give their whole text.
        QVERIFY2(select(envelope).failure.startsWith(failure),
                 qPrintable(select(envelope).failure));
    }

    void signedPayloadThatIsNoReleaseObject_failsAfterTheSignature_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("failure");
        // Arrays and plain texts parse as JSON but aren't objects, so they break the content rule,
        // while the last two rows already fail in the decoder.
        QTest::newRow("JSON array") << QByteArray("[1,2,3]") << messages::kBadContent.toString();
        QTest::newRow("JSON text") << QByteArray("\"1.0.5\"") << messages::kBadContent.toString();
        QTest::newRow("not JSON") << QByteArray("{version: 1.0.5}") << u"DecodeError"_s;
        // The bytes 0xff and 0xfe can't occur in UTF-8, although the JSON around them is well
        // formed.
        QTest::newRow("not UTF-8") << QByteArray("{\"notes\":\"\xff\xfe\"}") << u"DecodeError"_s;
    }

    void signedPayloadThatIsNoReleaseObject_failsAfterTheSignature()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, failure);
        // The signature is good in each row, so the failure has to come from reading the content.
        const QString failed = select(signedEnvelope(payload)).failure;
        QVERIFY2(failed.startsWith(failure), qPrintable(failed));
    }

    void eligibility_offersOnlyAHigherBuildThatIsNotOlder_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("offered");
        QTest::newRow("1.0.4 build 6") << u"1.0.4"_s << 6 << true;
        // Build 9 is above 5, but 1.0.3 is below 1.0.4: a higher build number doesn't make up for
        // an older version.
        QTest::newRow("1.0.3 build 9: older version") << u"1.0.3"_s << 9 << false;
        // The opposite case: the version is newer, but build 5 is not above the installed build 5.
        QTest::newRow("1.0.5 build 5: same build") << u"1.0.5"_s << 5 << false;
        QTest::newRow("1.0.4 build 5: the installed one") << u"1.0.4"_s << 5 << false;
        QTest::newRow("1.0.6 build 4: lower build") << u"1.0.6"_s << 4 << false;
        QTest::newRow("1.1.0 build 7") << u"1.1.0"_s << 7 << true;
    }

    void eligibility_offersOnlyAHigherBuildThatIsNotOlder()
    {
        QFETCH(QString, version);
        QFETCH(int, build);
        QFETCH(bool, offered);
        const Outcome outcome = select(m_fixture->envelope(validPayload(version, build)));
        // A release that isn't eligible is no error; it gives an empty result without a failure
        // text.
        QCOMPARE(outcome.failure, QString());
        QCOMPARE(outcome.release.has_value(), offered);
        if (offered) {
            QCOMPARE(outcome.release->version, version);
            QCOMPARE(outcome.release->buildNumber, build);
        }
    }

    void mandatory_whenTheManifestSaysSoOrTheInstalledVersionIsTooOld_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("mandatoryFlag");
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional") << u"1.0.0"_s << false << false;
        // Equal to the minimum is still supported; the update becomes mandatory once the installed
        // version is below it.
        QTest::newRow("installed is the minimum") << u"1.0.4"_s << false << false;
        QTest::newRow("minimum 1.0.5 above installed 1.0.4") << u"1.0.5"_s << false << true;
        QTest::newRow("manifest says mandatory") << u"1.0.0"_s << true << true;
    }

    void mandatory_whenTheManifestSaysSoOrTheInstalledVersionIsTooOld()
    {
        QFETCH(QString, minimum);
        QFETCH(bool, mandatoryFlag);
        QFETCH(bool, mandatory);
        // The release is 1.0.5 so that the row with minimum 1.0.5 stays within the contract, which
        // refuses a minimum above the release's own version.
        QJsonObject payload = validPayload(u"1.0.5"_s, 6);
        payload.insert(u"minimumSupportedVersion"_s, minimum);
        payload.insert(u"mandatory"_s, mandatoryFlag);
        const Outcome outcome = select(m_fixture->envelope(payload));
        QVERIFY(outcome.release);
        QCOMPARE(outcome.release->mandatory, mandatory);
    }

    void contractBreach_failsTheWholeManifest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        // Taking the value as a QJsonValue lets rows pass plain numbers, texts and lists; streamed
        // directly, they would not have the column's type.
        const auto row = [](const char* name, const QString& key, const QJsonValue& value) {
            QTest::newRow(name) << key << value;
        };
        row("schema version 2", u"schemaVersion"_s, 2);
        row("schema version as text", u"schemaVersion"_s, u"1"_s);
        row("no schema version", u"schemaVersion"_s, QJsonValue::Undefined);
        row("another application", u"appId"_s, u"com.parlune.other"_s);
        row("no application", u"appId"_s, QJsonValue::Undefined);
        row("version of two parts", u"version"_s, u"1.0"_s);
        row("version with a leading letter", u"version"_s, u"v1.0.4"_s);
        row("version as number", u"version"_s, 1.05);
        row("minimum of two parts", u"minimumSupportedVersion"_s, u"1.0"_s);
        // Compared with the 1.0.9 that the test puts in the payload: 1.1.0 is above it, so the
        // manifest contradicts itself.
        row("minimum above the version", u"minimumSupportedVersion"_s, u"1.1.0"_s);
        row("no minimum", u"minimumSupportedVersion"_s, QJsonValue::Undefined);
        row("build number 0", u"buildNumber"_s, 0);
        row("negative build number", u"buildNumber"_s, -6);
        row("fractional build number", u"buildNumber"_s, 6.5);
        row("build number as text", u"buildNumber"_s, u"6"_s);
        row("mandatory as text", u"mandatory"_s, u"false"_s);
        row("no mandatory flag", u"mandatory"_s, QJsonValue::Undefined);
        // One character over the limit; notesOf10000Characters_keepTheContract holds the other
        // side of it.
        row("notes of 10001 characters", u"notes"_s, QString(10001, u'n'));
        row("no notes", u"notes"_s, QJsonValue::Undefined);
        row("publication not a date", u"publishedAt"_s, u"dün"_s);
        row("no publication", u"publishedAt"_s, QJsonValue::Undefined);
        row("platforms as list", u"platforms"_s, QJsonArray{});
        row("no platforms", u"platforms"_s, QJsonValue::Undefined);
    }

    void contractBreach_failsTheWholeManifest()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        // 1.0.9 is newer than the installed 1.0.4, so only the contract can refuse it.
        const QJsonObject payload = with(validPayload(u"1.0.9"_s, 6), key, value);
        // Each row expects the same text, so a failing row is told apart by its name alone.
        QCOMPARE(select(m_fixture->envelope(payload)).failure, messages::kBadContract.toString());
    }

    void notesOf10000Characters_keepTheContract()
    {
        // Each 'ş' takes two bytes in UTF-8, so these notes are 20000 bytes long and pass because
        // the limit counts characters.
        const QJsonObject payload = with(validPayload(), u"notes"_s, QString(10000, u'ş'));
        const Outcome outcome = select(m_fixture->envelope(payload));
        QVERIFY(outcome.release);
        QCOMPARE(outcome.release->notes.size(), 10000);
    }

    void windowsEntry_isOptionalButMustBeAnObject_data()
    {
        QTest::addColumn<QJsonValue>("windows");
        QTest::addColumn<QString>("failure"); // empty: no release for Windows
        // A missing entry and a null one mean the same: the manifest is fine but has nothing for
        // Windows. A value of another type is an error.
        QTest::newRow("no entry") << QJsonValue(QJsonValue::Undefined) << QString();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString();
        QTest::newRow("a text") << QJsonValue(u"https://x/downloads/6/a.exe"_s)
                                << messages::kBadPlatformPackage.toString();
        QTest::newRow("a list") << QJsonValue(QJsonArray{})
                                << messages::kBadPlatformPackage.toString();
    }

    void windowsEntry_isOptionalButMustBeAnObject()
    {
        QFETCH(QJsonValue, windows);
        QFETCH(QString, failure);
        // The Linux entry keeps the object from being empty, so the first row stands for a release
        // made for another platform.
        QJsonObject platforms{{u"linux"_s, QJsonObject{}}};
        if (!windows.isUndefined())
            platforms.insert(u"windows"_s, windows);
        const Outcome outcome =
            select(m_fixture->envelope(with(validPayload(), u"platforms"_s, platforms)));
        QCOMPARE(outcome.failure, failure);
        // Holds in every row, so the failure text is what separates "nothing for Windows" from a
        // bad entry.
        QVERIFY(!outcome.release);
    }

    void artifact_mustBeSecureCorrectAndVersioned_data()
    {
        QTest::addColumn<QJsonObject>("change"); // keys laid over the valid artifact
        QTest::addColumn<QString>("failure");
        // Just the digest is read from this artifact, so its empty address doesn't matter.
        const QString digest = UpdateFixture::artifactJson({}, kReleaseManifestInstaller)
                                   .value(u"sha256"_s)
                                   .toString();
        // The digest still matches the installer; its letter case is the one thing wrong.
        QTest::newRow("upper-case digest")
            << QJsonObject{{u"sha256"_s, digest.toUpper()}} << messages::kBadArtifact.toString();
        // JSON numbers are doubles in Qt, which hold whole numbers exactly up to 2^53, so the one
        // byte over the limit isn't rounded away.
        QTest::newRow("size above 1 GiB")
            << QJsonObject{{u"size"_s, double(UpdateArtifact::kMaxSize + 1)}}
            << messages::kBadArtifact.toString();
        // The path has the right versioned folder in this row and the next two, so the address
        // rule alone can refuse them.
        QTest::newRow("http address")
            << QJsonObject{{u"url"_s, u"http://updates.velmora.app/downloads/6/setup.exe"_s}}
            << messages::kInsecureAddress.toString();
        QTest::newRow("address with a user")
            << QJsonObject{{u"url"_s, u"https://me@updates.velmora.app/downloads/6/setup.exe"_s}}
            << messages::kInsecureAddress.toString();
        QTest::newRow("address with a fragment")
            << QJsonObject{{u"url"_s, u"https://updates.velmora.app/downloads/6/setup.exe#a"_s}}
            << messages::kInsecureAddress.toString();
        QTest::newRow("no versioned folder")
            << QJsonObject{{u"url"_s, u"https://updates.velmora.app/downloads/setup.exe"_s}}
            << messages::kUnversionedArtifact.toString();
        // "16/" ends in "6/", so a loose text search for the build number would accept it; the
        // folder name has to match as a whole.
        QTest::newRow("another build's folder")
            << QJsonObject{{u"url"_s, u"https://updates.velmora.app/downloads/16/setup.exe"_s}}
            << messages::kUnversionedArtifact.toString();
        // The folder must be part of the path: the same text in the query doesn't count.
        QTest::newRow("build only in the query")
            << QJsonObject{{u"url"_s, u"https://updates.velmora.app/setup.exe?p=/downloads/6/"_s}}
            << messages::kUnversionedArtifact.toString();
        // The one accepted row: the folder may follow other folders, and a host other than that of
        // the rows above is no obstacle.
        QTest::newRow("versioned folder deeper down")
            << QJsonObject{{u"url"_s, u"https://cdn.velmora.app/v/downloads/6/setup.exe"_s}}
            << QString();
    }

    void artifact_mustBeSecureCorrectAndVersioned()
    {
        QFETCH(QJsonObject, change);
        QFETCH(QString, failure);
        QJsonObject payload = validPayload();
        QJsonObject windows =
            UpdateFixture::artifactJson(m_fixture->installerUrl(6), kReleaseManifestInstaller);
        // Keys in the change replace those of the valid artifact and the rest stay valid, so each
        // row breaks a single rule.
        for (auto it = change.constBegin(); it != change.constEnd(); ++it)
            windows.insert(it.key(), it.value());
        payload.insert(u"platforms"_s, QJsonObject{{u"windows"_s, windows}});
        const Outcome outcome = select(m_fixture->envelope(payload));
        QCOMPARE(outcome.failure, failure);
        QCOMPARE(outcome.release.has_value(), failure.isEmpty());
    }
};

VELMORA_GUILESS_TEST(TestReleaseManifest)
#include "tst_release_manifest.moc"
