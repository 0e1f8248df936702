/*
 * Runs manifest checks and installs of the update service against the fixture's server, with a
 * launcher that records each start. A test sets the server's answer first, calls check() or
 * install(), and then waits on the future with await() or failureText(), which turns an expected
 * failure into text that can be compared. After an install the tests look at the launcher's
 * starts, the files left in the updates folder and isBusy(). Tests that need other settings or a
 * manual clock build a second service on the same fixture.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "core/time/manual_timer_factory.h"
#include "features/app_update/domain/release_rules.h"
#include "features/app_update/domain/update_errors.h"
#include "test_registry.h"
#include "update_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
namespace messages = velmora::update_messages;

namespace {

// 49152 bytes. Releases are described from these bytes, so a test that wants a mismatch serves an
// altered copy and leaves the release as it is.
const QByteArray kAppUpdateServiceInstaller = installerBytes(48 * 1024);

// The text a failure carries, whichever of the service's failure types it is.
template <typename T> QString failureText(QFuture<T> future)
{
    // await() rethrows the future's failure here. A failure type not listed below leaves this
    // function as an exception, and a future that succeeds yields an empty text, so a match with a
    // non-empty text also proves that the call failed.
    try {
        await(future, 15000);
    } catch (const UpdateFormatError& error) {
        return error.message();
    } catch (const UpdateFileError& error) {
        return u"UpdateFileError"_s;
    } catch (const StateError& error) {
        return error.message();
    } catch (const HttpError& error) {
        // Reads as kind, status and message, such as "HttpError bad response 302" and then the
        // message. A download that the client cancels has status 0.
        return u"HttpError "_s + httpErrorKindName(error.kind()) + u' '
               + QString::number(error.status()) + u' ' + error.message();
    } catch (const DecodeError& error) {
        return u"DecodeError"_s;
    }
    return {};
}

} // namespace

// Each test function gets a new fixture and a new service from init(), so no recorded request or
// start carries over into the next one.
class TestAppUpdateService : public QObject {
    Q_OBJECT

private:
    // Declared before m_service and therefore destroyed after it, since the service works on the
    // fixture's platform.
    std::unique_ptr<UpdateFixture> m_fixture;
    std::unique_ptr<AppUpdateService> m_service;

    QString updatesFolder() const
    {
        // Builds the path only; the folder need not exist yet.
        return QDir(m_fixture->supportFolder->path()).filePath(u"updates"_s);
    }

    // Every file below the updates folder, relative to it.
    QStringList filesBelowUpdates() const
    {
        QStringList files;
        // Hidden and system files have to be asked for, or a leftover such as ".hidden" would go
        // unnoticed. The subdirectory flag is what finds "old/nested.tmp".
        QDirIterator it(updatesFolder(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(updatesFolder()).relativeFilePath(it.next()));
        // The iterator promises no order, and the tests compare whole lists.
        files.sort();
        return files;
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        // Missing parent folders are created, which "old/nested.tmp" needs. The file is closed
        // when `file` goes out of scope, so its content is complete before a caller renames it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QString target(const AppRelease& release) const
    {
        // For version 1.0.5 and build 6 this ends in "updates/parlune-1.0.5+6.exe". The partial
        // download has the same path with ".partial" added.
        return QDir(m_fixture->supportFolder->path())
            .filePath(u"updates/"_s + AppUpdateService::installerFileName(release));
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<UpdateFixture>();
        m_service = m_fixture->makeService();
    }
    void cleanup()
    {
        // The service goes before the fixture whose platform it was given.
        m_service.reset();
        m_fixture.reset();
    }

    void check_asksPastEveryCacheAndVerifiesTheAnswer()
    {
        m_fixture->publish(m_fixture->payload(u"1.0.5"_s, 6, kAppUpdateServiceInstaller));
        // Lower bound for the time sent in the query; the upper bound is read after the answer has
        // come.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const std::optional<AppRelease> release = await(m_service->check(), 15000);
        QVERIFY(release);
        QCOMPARE(*release, m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller));

        const auto requests = m_fixture->manifestRequests();
        QCOMPARE(requests.size(), 1);
        // `check` must be the only query key. Its value is the sending time in milliseconds, so a
        // later check has another address and a cache holds no old answer for it.
        QCOMPARE(requests.first().queryKeys(), QStringList{u"check"_s});
        bool isNumber = false;
        const qint64 sentTime = requests.first().queryValue(u"check"_s).toLongLong(&isNumber);
        // toLongLong() returns 0 for text that is not a number; the flag tells that case apart.
        QVERIFY(isNumber);
        QVERIFY(sentTime >= before && sentTime <= QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(requests.first().header("Cache-Control"), QByteArray("no-cache"));
        // Nothing of the management service's requests travels to the update server.
        QVERIFY(!requests.first().hasHeader("Authorization"));
        QVERIFY(!requests.first().hasHeader("X-Tenant-ID"));
    }

    void check_withNoNewerRelease_yieldsNothing()
    {
        m_fixture->publish(m_fixture->payload(u"1.0.4"_s, 5, kAppUpdateServiceInstaller));
        // Finding nothing newer is a success with an empty optional, not a failure.
        QCOMPARE(await(m_service->check(), 15000), std::nullopt);
    }

    void check_failures_reachTheCaller_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("failure");
        QTest::newRow("redirect") << u"redirect"_s << u"HttpError bad response 302"_s;
        // An empty body and a JSON null both count as an empty manifest, while the array further
        // down fails as a DecodeError.
        QTest::newRow("empty answer") << u"empty"_s << messages::kEmptyManifest.toString();
        QTest::newRow("null answer") << u"null"_s << messages::kEmptyManifest.toString();
        QTest::newRow("not an object") << u"array"_s << u"DecodeError"_s;
        QTest::newRow("server error") << u"error"_s << u"HttpError bad response 503"_s;
        // This envelope is made with the fixture's own key but names another key, and the name
        // alone must be enough to refuse it.
        QTest::newRow("unknown key") << u"foreign"_s << messages::kUnknownKey.toString();
    }

    void check_failures_reachTheCaller()
    {
        QFETCH(QString, answer);
        QFETCH(QString, failure);
        m_fixture->publish(m_fixture->payload(u"1.0.5"_s, 6, kAppUpdateServiceInstaller));
        const QUrl elsewhere = m_fixture->address(u"/elsewhere/latest.json"_s);
        // Takes the place of the route that publish() has set. Capturing by reference works
        // because failureText() waits for the outcome before the locals go away.
        m_fixture->server.route(
            "GET", u"/releases/latest.json"_s,
            [&](const devservice::RecordedRequest&, devservice::Responder responder) {
                if (answer == u"redirect")
                    responder.redirect(302, elsewhere);
                else if (answer == u"empty")
                    responder.raw({}, 200);
                else if (answer == u"null")
                    responder.raw("null", 200);
                else if (answer == u"array")
                    responder.raw("[]", 200);
                else if (answer == u"error")
                    responder.detail(503, u"bakımda"_s);
                else
                    responder.json(m_fixture->key.envelope(
                        u"another-key"_s,
                        QJsonDocument(m_fixture->payload(u"1.0.5"_s, 6, kAppUpdateServiceInstaller))
                            .toJson(QJsonDocument::Compact)));
            });
        // The redirect's target would answer, so following the redirect would leave a recorded
        // request here.
        m_fixture->server.route("GET", u"/elsewhere/latest.json"_s,
                                [](const devservice::RecordedRequest&,
                                   devservice::Responder responder) { responder.raw("{}"); });
        // Only the beginning is compared, because the text of an HttpError goes on with its own
        // message after the status.
        QVERIFY(failureText(m_service->check()).startsWith(failure));
        // A redirect is never followed.
        QVERIFY(m_fixture->server.requestsTo("GET", u"/elsewhere/latest.json"_s).isEmpty());
    }

    void check_ofAnInsecureManifestAddress_failsUnsent()
    {
        AppUpdateSettings settings = m_fixture->settings();
        QUrl insecure = m_fixture->address(u"/releases/latest.json"_s);
        // Nothing but the scheme differs from the working address, so the failure can only come
        // from there.
        insecure.setScheme(u"http"_s);
        settings.manifestUrl = insecure.toString();
        AppUpdateService service(settings, m_fixture->platform());
        QCOMPARE(failureText(service.check()), messages::kInsecureAddress.toString());
        // The scheme is judged before anything is sent, so the server must not have seen a
        // request.
        QVERIFY(m_fixture->manifestRequests().isEmpty());
    }

    void check_withoutTrustInTheServersCertificate_fails()
    {
        m_fixture->publish(m_fixture->payload(u"1.0.5"_s, 6, kAppUpdateServiceInstaller));
        AppUpdateSettings settings = m_fixture->settings();
        // Without these certificates the client cannot verify the server. The TLS handshake fails,
        // and no HTTP request gets as far as being recorded.
        settings.loopbackCertificates.clear();
        AppUpdateService service(settings, m_fixture->platform());
        QVERIFY(failureText(service.check()).startsWith(u"HttpError connection error"_s));
        QVERIFY(m_fixture->manifestRequests().isEmpty());
    }

    void check_withoutTheInstalledVersion_fails()
    {
        m_fixture->publish(m_fixture->payload(u"1.0.5"_s, 6, kAppUpdateServiceInstaller));
        m_fixture->versions->installed.reset();
        // failureText() is empty on success, so any text proves the failure without tying the test
        // to its wording.
        QVERIFY(!failureText(m_service->check()).isEmpty());
    }

    void install_downloadsVerifiesAndStartsTheInstallerSilently()
    {
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        m_fixture->serveInstaller(6, kAppUpdateServiceInstaller);
        // Collects each progress report as received and expected bytes, for the checks at the end.
        QList<std::pair<qint64, qint64>> progress;
        await(m_service->install(release,
                                 [&progress](qint64 received, qint64 expected) {
                                     progress.append({received, expected});
                                 }),
              15000);

        QCOMPARE(m_fixture->launcher->starts.size(), 1);
        // The launcher must be given the finished installer's path, not that of the partial file.
        QCOMPARE(m_fixture->launcher->starts.first().program, target(release));
        // The lists are compared as a whole, so an added, missing or reordered switch fails the
        // test.
        QCOMPARE(m_fixture->launcher->starts.first().arguments,
                 QStringList({u"/SP-"_s, u"/SILENT"_s, u"/CLOSEAPPLICATIONS"_s, u"/NORESTART"_s}));
        // It starts in its own folder, which nobody but the owner may write to or plant in.
        QCOMPARE(m_fixture->launcher->starts.first().workingDirectory, updatesFolder());
        // The mask keeps only the read and write bits of group and others; comparing with an empty
        // set requires all four to be off.
        QCOMPARE(QFileInfo(updatesFolder()).permissions()
                     & (QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(m_fixture->launcher->starts.first().bytes, kAppUpdateServiceInstaller);
        QCOMPARE(m_fixture->launcher->starts.first().openMode, QIODevice::ReadOnly);
        QFile installed(target(release));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), kAppUpdateServiceInstaller);
        QVERIFY(installed.permissions() & QFileDevice::ExeOwner);
        // No write bit may be left, not even the owner's, so the verified file ends up executable
        // but read-only.
        QVERIFY(!(installed.permissions()
                  & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QCOMPARE(m_fixture->updateFiles(), QStringList{u"parlune-1.0.5+6.exe"_s});
        QVERIFY(!m_service->isBusy());

        QVERIFY(!progress.isEmpty());
        // The last report must be the complete one: 49152 of 49152 bytes.
        QCOMPARE(progress.last(), std::pair(qint64(kAppUpdateServiceInstaller.size()),
                                            qint64(kAppUpdateServiceInstaller.size())));
        // The expected total has to be the release's size from the first report on, so that a
        // progress display does not change its scale halfway.
        for (const auto& [received, expected] : progress)
            QCOMPARE(expected, qint64(kAppUpdateServiceInstaller.size()));

        const auto downloads =
            m_fixture->server.requestsTo("GET", release.windowsArtifact.url().path());
        QCOMPARE(downloads.size(), 1);
        QCOMPARE(downloads.first().queryValue(u"build"_s), u"6"_s);
    }

    void install_keepsTheAddressesQueryAndReplacesItsBuild()
    {
        QUrl url = m_fixture->installerUrl(6);
        // The address already holds build=1 while the release is build 6. The request must carry
        // build=6 once, in place of the old value, and keep channel=stable.
        url.setQuery(u"channel=stable&build=1"_s);
        // Put together field by field so that the artifact carries the address above, while it
        // still describes the bytes that are served.
        const AppRelease release{
            u"1.0.5"_s,
            6,
            false,
            {},
            UpdateArtifact::fromJson(UpdateFixture::artifactJson(url, kAppUpdateServiceInstaller))};
        m_fixture->serveInstaller(6, kAppUpdateServiceInstaller);
        await(m_service->install(release), 15000);
        // url.path() leaves the query out, so the download is found whatever query was sent.
        const auto downloads = m_fixture->server.requestsTo("GET", url.path());
        QCOMPARE(downloads.size(), 1);
        QCOMPARE(downloads.first().query, (QList<std::pair<QString, QString>>{
                                              {u"channel"_s, u"stable"_s}, {u"build"_s, u"6"_s}}));
    }

    void install_replacesAnEarlierInstallerAndALeftoverPartialFile()
    {
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        QVERIFY(QDir(m_fixture->supportFolder->path()).mkpath(u"updates"_s));
        // Both the final and the partial path are taken beforehand: the install must neither
        // append to the old partial file nor stop at the existing installer.
        for (const QString& path : QStringList{target(release), target(release) + u".partial"_s}) {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write("stale");
        }
        m_fixture->serveInstaller(6, kAppUpdateServiceInstaller);
        await(m_service->install(release), 15000);
        QFile installed(target(release));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), kAppUpdateServiceInstaller);
        QCOMPARE(m_fixture->updateFiles(), QStringList{u"parlune-1.0.5+6.exe"_s});
    }

    // Whatever is put at the download's or the installer's path once the installer was verified,
    // the file that starts is the verified one, byte for byte.
    void install_fileSwappedBetweenVerificationAndStart_startsTheVerifiedBytes_data()
    {
        // The value is the suffix added to the installer's path to get the file that is swapped.
        QTest::addColumn<QString>("swapped");
        QTest::newRow("downloaded file rewritten") << u".partial"_s;
        QTest::newRow("installer replaced by rename") << u""_s;
    }

    void install_fileSwappedBetweenVerificationAndStart_startsTheVerifiedBytes()
    {
        QFETCH(QString, swapped);
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        m_fixture->serveInstaller(6, kAppUpdateServiceInstaller);
        // Has the same length as the verified installer, so only its content can tell the two
        // apart.
        const QByteArray planted = installerBytes(kAppUpdateServiceInstaller.size(), 'z');
        const QString swappedPath = target(release) + swapped;
        // Runs once verification is done and before the installer starts. The locals it captures
        // stay alive because the install is awaited below.
        m_fixture->launcher->beforeStart = [&](const QString&) {
            // Another process puts its own program where the verified one was.
            const QString beside = swappedPath + u".new"_s;
            writeFile(beside, planted);
            // QFile::rename() does not overwrite an existing file, so the path has to be cleared
            // first.
            QFile::remove(swappedPath);
            QVERIFY(QFile::rename(beside, swappedPath));
        };
        await(m_service->install(release), 15000);
        QCOMPARE(m_fixture->launcher->starts.size(), 1);
        // Looks at the bytes the launcher was given, not at the file on disk, which may hold the
        // planted content by now.
        QCOMPARE(m_fixture->launcher->starts.first().bytes, kAppUpdateServiceInstaller);
    }

    // Everything an earlier download left (a killed download's save file, a partial file, an
    // earlier installer, a library planted beside it) is gone once the next one ran.
    void install_removesEveryLeftoverOfEarlierDownloads()
    {
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        // The names cover this version and older ones, an unrelated library, a hidden file and a
        // nested folder, so a clean-up that matched only known installer names would fail.
        const QStringList leftovers = {u"parlune-1.0.5+6.exe.partial.Xy12Ab"_s,
                                       u"parlune-1.0.4+5.exe.partial"_s,
                                       u"parlune-1.0.3+4.exe"_s,
                                       u"version.dll"_s,
                                       u".hidden"_s,
                                       u"old/nested.tmp"_s};
        for (const QString& leftover : leftovers)
            writeFile(QDir(updatesFolder()).filePath(leftover), "stale");
        m_fixture->serveInstaller(6, kAppUpdateServiceInstaller);
        await(m_service->install(release), 15000);
        QCOMPARE(filesBelowUpdates(), QStringList{u"parlune-1.0.5+6.exe"_s});
        QCOMPARE(m_fixture->launcher->starts.size(), 1);
    }

    // A server that trickles the installer in never falls silent long enough for the idle
    // time-out; the download's own deadline, from the signed size, ends it.
    void install_dripFedInstaller_failsAtItsOverallDeadline()
    {
        // Declared before the service so that it outlives it. Only the service's timers are
        // manual; the server still sends in real time.
        ManualTimerFactory timers;
        AppUpdateService service(m_fixture->settings(), m_fixture->platform(), nullptr, {},
                                 &timers);
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        m_fixture->server.route(
            "GET", release.windowsArtifact.url().path(),
            [](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.drip(kAppUpdateServiceInstaller, std::chrono::milliseconds(20), 200, 64);
            });
        qint64 received = 0;
        const QFuture<void> install =
            service.install(release, [&received](qint64 bytes, qint64) { received = bytes; });
        // Some bytes must have arrived before the clock moves, which shows that the download is
        // under way.
        QTRY_VERIFY(received > 0);
        // Follows from the size in the release, not from what the server sends or how fast.
        const auto deadline = AppUpdateService::downloadDeadline(kAppUpdateServiceInstaller.size());
        QVERIFY(deadline >= AppUpdateService::kDownloadGrace);
        // One millisecond before the deadline the install must still be running; the next
        // millisecond ends it.
        timers.advance(deadline - std::chrono::milliseconds(1));
        QVERIFY(!install.isFinished());
        timers.advance(std::chrono::milliseconds(1));
        QVERIFY(failureText(install).startsWith(u"HttpError receive time-out"_s));
        // Part of the installer is still missing, so the deadline ended the install and not the
        // end of the transfer.
        QVERIFY(received < kAppUpdateServiceInstaller.size());
        QVERIFY(m_fixture->launcher->starts.isEmpty());
        QVERIFY(!service.isBusy());
        // The partial file goes some time after the failure has been delivered, hence the retry.
        QTRY_COMPARE(m_fixture->updateFiles(), QStringList());
    }

    // The manifest is read into memory: an answer above 1 MiB is refused, not held.
    void check_manifestAboveItsCap_isRefused_data()
    {
        // `padding` is the length the whole body is filled up to, not the number of spaces added.
        QTest::addColumn<qsizetype>("padding");
        QTest::addColumn<bool>("accepted");
        // 1044480 bytes are accepted, while 1048577 bytes, one more than 1 MiB, are refused.
        QTest::newRow("just under 1 MiB") << qsizetype((1 << 20) - 4096) << true;
        QTest::newRow("above 1 MiB") << qsizetype((1 << 20) + 1) << false;
    }

    void check_manifestAboveItsCap_isRefused()
    {
        QFETCH(qsizetype, padding);
        QFETCH(bool, accepted);
        const QJsonObject envelope =
            m_fixture->envelope(m_fixture->payload(u"1.0.5"_s, 6, kAppUpdateServiceInstaller));
        QByteArray body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
        // Whitespace keeps the envelope valid JSON at any length.
        body.append(QByteArray(padding - body.size(), ' '));
        m_fixture->server.route("GET", u"/releases/latest.json"_s,
                                [body](const devservice::RecordedRequest&,
                                       devservice::Responder responder) { responder.raw(body); });
        if (accepted) {
            // The release must still be found, which shows that the trailing spaces do not disturb
            // the reading of the envelope.
            QVERIFY(await(m_service->check(), 15000));
        } else {
            QVERIFY(failureText(m_service->check()).startsWith(u"HttpError answer too large"_s));
        }
    }

    // A server that sends more than the signed size has its download cancelled, told or not.
    void install_serverSendingMoreThanTheSize_isCancelledAndLeavesNothing_data()
    {
        // An announced length gives the excess away in the header; without one, only counting the
        // arriving bytes can reveal it.
        QTest::addColumn<bool>("announced");
        QTest::newRow("length announced") << true;
        QTest::newRow("length not announced") << false;
    }

    void install_serverSendingMoreThanTheSize_isCancelledAndLeavesNothing()
    {
        QFETCH(bool, announced);
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        // The 49152 expected bytes are followed by 262144 more, 311296 in all. The beginning is
        // correct, so only the length is wrong.
        const QByteArray larger = kAppUpdateServiceInstaller + installerBytes(256 * 1024, 'q');
        m_fixture->server.route("GET", release.windowsArtifact.url().path(),
                                [larger, announced](const devservice::RecordedRequest&,
                                                    devservice::Responder responder) {
                                    if (announced)
                                        responder.raw(larger, 200, "application/octet-stream");
                                    else
                                        responder.unannounced(larger);
                                });
        QList<qint64> received;
        const QString failure = failureText(m_service->install(
            release, [&received](qint64 bytes, qint64) { received.append(bytes); }));
        // The kind "cancelled" with status 0 shows that the client itself ended the transfer and
        // did not judge a finished one.
        QCOMPARE(failure, u"HttpError cancelled 0 "_s + messages::kSizeExceeded);
        QVERIFY(m_fixture->launcher->starts.isEmpty());
        QVERIFY(!m_service->isBusy());
        // Progress must stay within the signed size, although the server sent more than that.
        for (qint64 bytes : std::as_const(received))
            QVERIFY(bytes <= kAppUpdateServiceInstaller.size());
        // The download's file goes once the aborted request is cleaned up.
        QTRY_COMPARE(m_fixture->updateFiles(), QStringList());
    }

    void install_fileThatDoesNotMatchTheManifest_isNeverStarted_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<QString>("failure");
        QByteArray changed = kAppUpdateServiceInstaller;
        // Flips a single bit and keeps the length, so the size check passes and the digest has to
        // catch the change.
        changed[100] = char(changed[100] ^ 0x20);
        QTest::newRow("digest mismatch") << changed << messages::kDigestMismatch.toString();
        // One byte short, 49151 instead of 49152. The digest would differ too, but the failure
        // must name the size.
        QTest::newRow("shorter file")
            << kAppUpdateServiceInstaller.left(kAppUpdateServiceInstaller.size() - 1)
            << messages::kSizeMismatch.toString();
    }

    void install_fileThatDoesNotMatchTheManifest_isNeverStarted()
    {
        QFETCH(QByteArray, served);
        QFETCH(QString, failure);
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        // The release still describes the genuine installer; only the served bytes differ.
        m_fixture->serveInstaller(6, served);
        QCOMPARE(failureText(m_service->install(release)), failure);
        QVERIFY(m_fixture->launcher->starts.isEmpty());
        // Compared without a retry: the rejected file must be gone by the time the failure
        // arrives, unlike after an aborted transfer.
        QCOMPARE(m_fixture->updateFiles(), QStringList());
        QVERIFY(!m_service->isBusy());
    }

    void install_redirectedDownload_fails()
    {
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        const QUrl elsewhere = m_fixture->address(u"/mirror/setup.exe"_s);
        m_fixture->server.route(
            "GET", release.windowsArtifact.url().path(),
            [elsewhere](const devservice::RecordedRequest&, devservice::Responder responder) {
                responder.redirect(302, elsewhere);
            });
        QVERIFY(
            failureText(m_service->install(release)).startsWith(u"HttpError bad response 302"_s));
        // The target of the redirect must not be asked at all, whatever it would answer.
        QVERIFY(m_fixture->server.requestsTo("GET", u"/mirror/setup.exe"_s).isEmpty());
        QVERIFY(m_fixture->launcher->starts.isEmpty());
        QCOMPARE(m_fixture->updateFiles(), QStringList());
    }

    void install_whileOneRuns_failsAndLeavesTheRunningOneAlone()
    {
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        m_fixture->server.route(
            "GET", release.windowsArtifact.url().path(),
            [](const devservice::RecordedRequest&, devservice::Responder responder) {
                // Sent piece by piece, so that the first download is still running when the second
                // install is requested.
                responder.drip(kAppUpdateServiceInstaller, std::chrono::milliseconds(5), 200, 4096);
            });
        const QFuture<void> first = m_service->install(release);
        // The flag must be set by the time install() returns, not when the first bytes arrive, or
        // a second call made right away would get through.
        QVERIFY(m_service->isBusy());
        QCOMPARE(failureText(m_service->install(release)), messages::kBusy.toString());
        await(first, 15000);
        // The refused call neither cancelled the first install nor added a start of its own.
        QCOMPARE(m_fixture->launcher->starts.size(), 1);
        QVERIFY(!m_service->isBusy());
    }

    void install_ofAReleaseThatBreaksTheRules_failsBeforeDownloading_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("build");
        // Each row breaks one rule and leaves the other value valid: "1.0" lacks a third part, and
        // build 0 is below the lowest accepted number. Both end in the same kBadVersion text.
        QTest::newRow("version of two parts") << u"1.0"_s << 6;
        QTest::newRow("build 0") << u"1.0.5"_s << 0;
    }

    void install_ofAReleaseThatBreaksTheRules_failsBeforeDownloading()
    {
        QFETCH(QString, version);
        QFETCH(int, build);
        // Begins as a valid release, so the overwritten version or build is the only possible
        // cause of the failure.
        AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        release.version = version;
        release.buildNumber = build;
        QCOMPARE(failureText(m_service->install(release)), messages::kBadVersion.toString());
        // Covers requests to every path, so not even a manifest check may have been sent.
        QVERIFY(m_fixture->server.requests().isEmpty());
        QVERIFY(!m_service->isBusy());
    }

    void install_whenTheInstallerCannotStart_failsAndClearsTheBusyFlag()
    {
        const AppRelease release = m_fixture->release(u"1.0.5"_s, 6, kAppUpdateServiceInstaller);
        m_fixture->serveInstaller(6, kAppUpdateServiceInstaller);
        m_fixture->launcher->fails = true;
        QCOMPARE(failureText(m_service->install(release)), u"UpdateFileError"_s);
        QVERIFY(!m_service->isBusy());
        // The failed attempt is recorded as well, which proves that the install got as far as the
        // launcher before it failed.
        QCOMPARE(m_fixture->launcher->starts.size(), 1);
    }
};

// As a Q_OBJECT class in a .cpp file, the test needs the .moc include that follows, and it must
// come after the class definition.
VELMORA_TEST(TestAppUpdateService)
#include "tst_app_update_service.moc"
