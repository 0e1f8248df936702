/*
 * Checks a signed release manifest against the installed version and, on request, downloads,
 * verifies and starts the installer it describes. `check` fetches the envelope and hands it to
 * `verifyAndSelect`, which reads the payload only after its signature verified and returns a
 * release only when it is newer. `install` then passes one shared `InstallRun` through
 * asynchronous stages: the download, `downloaded`, which hashes while copying, and `verified`,
 * which starts the copy. Once a run is under way, success and failure both go through
 * `endInstall`, which cleans up, clears the busy flag and completes the caller's future. Callbacks
 * are bound to the service object, so they stop when it is destroyed.
 */
#include "features/app_update/data/app_update_service.h"

#include "core/async/futures.h"
#include "core/network/http_error.h"
#include "core/network/http_transport.h"
#include "core/platform/app_support_folder.h"
#include "core/platform/platform_registry.h"
#include "core/platform/process_launcher.h"
#include "core/platform/signature_verifier.h"
#include "core/time/system_timer_factory.h"
#include "features/app_update/data/file_sha256.h"
#include "features/app_update/data/update_http_client.h"
#include "features/app_update/domain/release_rules.h"
#include "features/app_update/domain/update_errors.h"

#include <cmath>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QPromise>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace messages = update_messages;

// Marked as never returning, so callers can treat what they tested as established on the lines
// that follow.
[[noreturn]] void fail(QStringView message)
{
    throw UpdateFormatError(message.toString());
}

// Calls `done` with `future` once it has finished, cancelled or not, while `context` exists.
template <typename T, typename Done> void onSettled(QFuture<T> future, QObject* context, Done done)
{
    // The watcher is a child of `context`, so it goes with it if the future never finishes in
    // time.
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done = std::move(done)]() mutable {
                         // The watcher is still emitting the signal that runs this lambda, so it
                         // is deleted later from the event loop and not here.
                         watcher->deleteLater();
                         done(watcher->future());
                     });
    // The future is set after the connection is made; the other way round, the signal of an
    // already finished future could be missed.
    watcher->setFuture(std::move(future));
}

// Rethrows the failure of a finished future; a cancelled one fails with `cancelled`.
template <typename T> void rethrowFailure(QFuture<T>& done, const QString& cancelled)
{
    // The order matters: a future that holds an exception also counts as cancelled, so testing for
    // cancellation first would hide the real failure.
    done.waitForFinished(); // finished already: rethrows a stored failure
    if (done.isCanceled())
        throw HttpError::cancelled(cancelled);
}

QByteArray decodeBase64(const QString& text)
{
    auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The decoder's own failure: not one of the release rules.
    if (!decoded)
        throw DecodeError(QStringLiteral("Invalid Base64 text"));
    // `decoded` is a result object and not the byte array itself, so without the move its content
    // would be copied out.
    return std::move(*decoded);
}

bool isUtf8(const QByteArray& bytes)
{
    // Stateless decoding makes an incomplete sequence at the end an error. A stateful decoder
    // would keep it and wait for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes); // the decoding happens on conversion
    return !decoder.hasError();
}

// Checks the form only: the date is neither compared with the clock nor carried into the release.
bool isDateTime(const QJsonValue& value)
{
    return value.isString() && QDateTime::fromString(value.toString(), Qt::ISODateWithMs).isValid();
}

// The payload as a JSON object. Invalid JSON fails with the parser's error; valid JSON that is
// no object (Qt's document parser takes no bare value, so it reads one as the only element of
// a list) with the content rule.
QJsonObject payloadObject(const QByteArray& bytes)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    if (parseError.error == QJsonParseError::NoError)
        fail(messages::kBadContent);
    // Wrapping tells a bare value from broken text. The payload 42 fails as a document, but [42]
    // parses with one element, so the content rule applies. The payload 1,2 becomes a list of two,
    // and an empty payload a list of none, so both fail with the parser's error.
    QJsonParseError listError{};
    const QJsonDocument list = QJsonDocument::fromJson('[' + bytes + ']', &listError);
    if (listError.error == QJsonParseError::NoError && list.array().size() == 1)
        fail(messages::kBadContent);
    // Reports the error of the first parse, because the second one saw text with brackets added.
    throw DecodeError(parseError.errorString());
}

// The release contract of a payload whose signature verified.
void requireContract(const QJsonObject& payload)
{
    // A missing key yields an undefined value, which fails every type test below, so each field
    // read here is required.
    const QJsonValue version = payload.value(u"version");
    const QJsonValue minimum = payload.value(u"minimumSupportedVersion");
    const std::optional<qint64> schema = manifestWholeNumber(payload.value(u"schemaVersion"));
    const std::optional<qint64> build = manifestWholeNumber(payload.value(u"buildNumber"));
    const QJsonValue notes = payload.value(u"notes");
    // The type tests come before the conversions because `toString` turns a value of another type
    // into an empty string. The upper bound on the build number, 2147483647, is what lets
    // `verifyAndSelect` convert it to `int` without loss. A minimum above the offered version is
    // refused: installing such a release would still leave the application below its own minimum.
    const bool kept =
        schema == 1 && payload.value(u"appId").isString()
        && payload.value(u"appId").toString() == AppUpdateSettings::kApplicationId
        && version.isString() && isReleaseVersion(version.toString()) && minimum.isString()
        && isReleaseVersion(minimum.toString()) && build && *build > 0
        && *build <= std::numeric_limits<int>::max() && payload.value(u"mandatory").isBool()
        && notes.isString() && notes.toString().size() <= AppUpdateService::kMaxNotesLength
        && isDateTime(payload.value(u"publishedAt")) && payload.value(u"platforms").isObject()
        && compareVersions(minimum.toString(), version.toString()) <= 0;
    if (!kept)
        fail(messages::kBadContract);
}

// Removes everything an earlier download left in `updates`: partial files, the save file's
// temporary files of a download that was killed, earlier installers, anything planted there.
bool removeUpdateLeftovers(const QDir& updates)
{
    bool removed = true;
    // Hidden and system entries are listed too, since a plain listing would leave them behind and
    // still report success.
    const QFileInfoList entries = updates.entryInfoList(QDir::AllEntries | QDir::Hidden
                                                        | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A link to a folder also reports itself as a folder. It is removed as a link, so nothing
        // outside `updates` is emptied through it. The removal stands on the left of `&&`, so it
        // still runs for the remaining entries after one has failed.
        if (entry.isDir() && !entry.isSymLink())
            removed = QDir(entry.filePath()).removeRecursively() && removed;
        else
            removed = QFile::remove(entry.filePath()) && removed;
    }
    return removed;
}

// The execute flag on a folder is what allows its owner to enter it on Unix.
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

std::optional<AppUpdatePlatform> AppUpdatePlatform::from(const PlatformRegistry& registry)
{
    // All or nothing: the service dereferences these pointers without testing them, so a partly
    // filled platform must not get out.
    AppUpdatePlatform platform{registry.find<SignatureVerifier>(), registry.find<VersionInfo>(),
                               registry.find<AppSupportFolder>(), registry.find<ProcessLauncher>(),
                               registry.find<HttpTransport>()};
    if (!platform.signatures || !platform.versions || !platform.supportFolder || !platform.launcher
        || !platform.http)
        return std::nullopt;
    return platform;
}

// The state of one installation, kept alive by the callbacks that wait for its next stage. The
// paths stay empty until the updates folder is ready, and `endInstall` relies on that when a run
// fails early.
struct AppUpdateService::InstallRun {
    explicit InstallRun(AppRelease release)
        : release(std::move(release))
    {
    }

    // Started in `install` and finished only by `endInstall`.
    QPromise<void> promise;
    AppRelease release;
    QString folder;
    QString target;
    QString partial;
    // The verified installer, open from its creation until it was started.
    std::shared_ptr<QFile> installer;
    QFuture<void> download;
    TimerHandle deadline;
    // This flag and the next record why the download was cancelled, since a cancelled future does
    // not tell.
    bool sizeExceeded = false;
    bool deadlinePassed = false;
};

// Members are initialized in the order the class declares them: `m_ownTimers` must stay before
// `m_timers`, and `m_platform` before `m_http`, because the later ones read the earlier. A timer
// factory that is passed in is not owned and must outlive the service.
AppUpdateService::AppUpdateService(AppUpdateSettings settings, AppUpdatePlatform platform,
                                   QObject* parent, Clock clock, TimerFactory* timers)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_platform(std::move(platform))
    , m_clock(std::move(clock))
    , m_ownTimers(timers ? nullptr : std::make_unique<SystemTimerFactory>())
    , m_timers(timers ? timers : m_ownTimers.get())
    , m_http(new UpdateHttpClient(m_platform.http, m_settings.loopbackCertificates, this))
{
}

// Defined here because the header only declares `TimerFactory`, and destroying the owning pointer
// needs the complete type.
AppUpdateService::~AppUpdateService() = default;

std::chrono::milliseconds AppUpdateService::downloadDeadline(qint64 size)
{
    // A 50 MiB installer has 52428800 bytes, which at 16384 bytes per second gives 3200 seconds,
    // 3260 with the grace. Multiplying before dividing keeps the milliseconds: dividing first
    // would give a file of 1000 bytes no time beyond the grace.
    return kDownloadGrace + std::chrono::milliseconds(size * 1000 / kMinimumDownloadRate);
}

std::optional<InstalledVersion> AppUpdateService::installedVersion() const
{
    return m_platform.versions->installedVersion();
}

// Version 1.4.2 with build 87 gives a name ending in "1.4.2+87.exe". The version becomes part of a
// path, so `install` checks its form before using this.
QString AppUpdateService::installerFileName(const AppRelease& release)
{
    return u"parlune-"_s + release.version + u'+' + QString::number(release.buildNumber)
           + u".exe"_s;
}

QFuture<std::optional<AppRelease>> AppUpdateService::check()
{
    using Result = std::optional<AppRelease>;
    QUrl address;
    try {
        address = requireSecureUpdateUrl(m_settings.manifestUrl);
    } catch (...) {
        // A refused address arrives through the future like the later failures, so callers need
        // only one place to handle them.
        return failedFuture<Result>(std::current_exception());
    }
    // The time in the query keeps every cache on the way from answering.
    const QFuture<ApiResponse> answer =
        m_http->get(address, {{u"check"_s, QString::number(nowOf(m_clock).toMSecsSinceEpoch())}},
                    {{"Cache-Control", "no-cache"}});
    // Shared with the callback, which outlives this call. If the service is destroyed before the
    // answer arrives, the callback is dropped with the promise, and the future ends as cancelled.
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    onSettled(answer, this, [this, promise](QFuture<ApiResponse> done) {
        try {
            rethrowFailure(done, QStringLiteral("Request cancelled"));
            const ApiResponse response = done.result();
            if (response.hasNoBody() || response.isNull())
                fail(messages::kEmptyManifest);
            const QJsonObject envelope = response.object();
            // Read when the answer arrives, so the comparison uses the version installed at that
            // moment.
            const std::optional<InstalledVersion> installed = installedVersion();
            if (!installed)
                throw StateError(QStringLiteral("The installed version could not be read"));
            promise->addResult(
                verifyAndSelect(envelope, installed->buildNumber, installed->version));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        // Needed after a result and after an exception alike; without it the future would never
        // complete.
        promise->finish();
    });
    return promise->future();
}

std::optional<AppRelease> AppUpdateService::verifyAndSelect(const QJsonObject& envelope,
                                                            int installedBuildNumber,
                                                            const QString& installedVersion) const
{
    const QJsonValue keyId = envelope.value(u"keyId");
    // The identifier lies outside the signed bytes and does not select a key: the key used below
    // comes from the settings whatever the envelope says.
    if (!keyId.isString() || keyId.toString() != m_settings.keyId)
        fail(messages::kUnknownKey);
    const QJsonValue signedPayload = envelope.value(u"signedPayload");
    const QJsonValue signatureText = envelope.value(u"signature");
    if (!signedPayload.isString() || !signatureText.isString())
        fail(messages::kBadEnvelope);
    // The signature covers these decoded bytes, and the same bytes are parsed later, so the JSON
    // is never written out again for the check.
    const QByteArray payloadBytes = decodeBase64(signedPayload.toString());
    const QByteArray signature = decodeBase64(signatureText.toString());
    const QByteArray publicKey = decodeBase64(m_settings.publicKey);
    // The payload may have exactly 65536 bytes but not one more. The signature and key lengths are
    // settled before the verifier sees them.
    if (payloadBytes.size() > kMaxPayloadBytes || signature.size() != kSignatureBytes
        || publicKey.size() != kPublicKeyBytes)
        fail(messages::kBadSizes);
    // Nothing of the payload is read before its signature verified.
    if (!m_platform.signatures->verifyEd25519(publicKey, payloadBytes, signature))
        fail(messages::kBadSignature);

    if (!isUtf8(payloadBytes))
        throw DecodeError(QStringLiteral("The release payload is not UTF-8"));
    const QJsonObject payload = payloadObject(payloadBytes);
    requireContract(payload);

    const QString version = payload.value(u"version").toString();
    const int buildNumber = int(payload.value(u"buildNumber").toDouble());
    // Both numbers must agree that the release is not older. With build 40 installed, an offered
    // build 40 is no update, nor is build 41 with a lower version, but build 41 with the same
    // version is.
    if (installedBuildNumber >= buildNumber || compareVersions(version, installedVersion) < 0)
        return std::nullopt;

    const QJsonValue windows = payload.value(u"platforms").toObject().value(u"windows");
    // A release without a Windows package is no error, only nothing to offer; an entry of another
    // type than an object is one.
    if (windows.isUndefined() || windows.isNull())
        return std::nullopt;
    if (!windows.isObject())
        fail(messages::kBadPlatformPackage);
    UpdateArtifact artifact = UpdateArtifact::fromJson(windows.toObject());
    // Build 87 must be served from a path containing "/downloads/87/". The slashes on both sides
    // keep 187 or 870 from matching, and in the encoded path an escaped slash does not count as
    // one.
    const QString versionedFolder = u"/downloads/"_s + QString::number(buildNumber) + u'/';
    if (!artifact.url().path(QUrl::FullyEncoded).contains(versionedFolder))
        fail(messages::kUnversionedArtifact);

    // The manifest can leave the flag false and still force the update: with 1.2.0 installed and a
    // minimum of 1.3.0, the release is mandatory.
    const bool mandatory =
        payload.value(u"mandatory").toBool()
        || compareVersions(installedVersion, payload.value(u"minimumSupportedVersion").toString())
               < 0;
    return AppRelease{version, buildNumber, mandatory, payload.value(u"notes").toString(),
                      std::move(artifact)};
}

QFuture<void> AppUpdateService::verifyDownloadedFile(const QString& file,
                                                     const UpdateArtifact& artifact)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return failedFuture<void>(UpdateFileError(QStringLiteral("%1 is missing").arg(file)));
    // The size is compared first because it is cheap and spares hashing a file that cannot match.
    if (info.size() != artifact.size())
        return failedFuture<void>(UpdateFormatError(messages::kSizeMismatch.toString()));
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // The expected digest is copied into the callback, since the caller's artifact may be gone
    // when hashing ends.
    onSettled(sha256OfFile(file, this), this,
              [promise, expected = artifact.sha256()](QFuture<QString> done) {
                  try {
                      rethrowFailure(done, QStringLiteral("Digest cancelled"));
                      if (done.result() != expected)
                          fail(messages::kDigestMismatch);
                  } catch (...) {
                      promise->setException(std::current_exception());
                  }
                  promise->finish();
              });
    return promise->future();
}

QFuture<void> AppUpdateService::install(const AppRelease& release, ProgressHandler onProgress)
{
    // The refusal gets a future of its own and leaves the running installation untouched.
    if (m_busy)
        return failedFuture<void>(StateError(messages::kBusy.toString()));
    auto run = std::make_shared<InstallRun>(release);
    try {
        if (!isReleaseVersion(release.version) || release.buildNumber <= 0)
            fail(messages::kBadVersion);
        // Whatever the release went through since it was verified, its artifact is checked again.
        run->release.windowsArtifact = UpdateArtifact::fromJson(release.windowsArtifact.toJson());
    } catch (...) {
        // Nothing has been set up yet and the service is not busy, so this failure needs no
        // `endInstall`.
        return failedFuture<void>(std::current_exception());
    }
    m_busy = true;
    run->promise.start();
    // Taken before the first step that can fail, so that a failure `endInstall` stores below
    // reaches the caller through it.
    QFuture<void> result = run->promise.future();

    const QString supportFolder = m_platform.supportFolder->path();
    // With an empty support folder this path would be relative to the working directory, so the
    // test below comes before anything is created.
    const QDir updates(QDir(supportFolder).filePath(u"updates"_s));
    // The installer starts in this folder: nobody else may write to it, nor plant a library the
    // installer would load from its working directory.
    if (supportFolder.isEmpty() || !updates.mkpath(u"."_s)
        || !QFile::setPermissions(updates.path(), kOwnerOnlyFolder)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("The folder for updates could not be created"))));
        return result;
    }
    // Emptying follows the narrowing of the permissions; in the reverse order, other accounts
    // could add files between the two steps. It also clears the way for `downloaded`, which
    // insists on creating the installer file anew.
    if (!removeUpdateLeftovers(updates)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("%1 could not be emptied").arg(updates.path()))));
        return result;
    }
    run->folder = updates.path();
    run->target = updates.filePath(installerFileName(run->release));
    run->partial = run->target + u".partial"_s;

    const UpdateArtifact& artifact = run->release.windowsArtifact;
    const qint64 size = artifact.size();
    // The progress and deadline callbacks hold the run weakly, so neither keeps a finished
    // installation alive.
    std::weak_ptr<InstallRun> weakRun = run;
    run->download = m_http->download(
        artifact.url(), {{u"build"_s, QString::number(run->release.buildNumber)}}, run->partial,
        [weakRun, size, onProgress = std::move(onProgress)](qint64 received, qint64 total) {
            const auto current = weakRun.lock();
            if (!current || current->sizeExceeded)
                return;
            // More than the signed size is never taken, announced or not.
            if (received > size || total > size) {
                // Set before cancelling, so that the settled callback can name the reason. With a
                // signed size of 1000, an announced total of 1200 stops the download at the first
                // report, and so do 1001 received bytes without a usable total. A file that is too
                // short is left to `downloaded`.
                current->sizeExceeded = true;
                current->download.cancel();
                return;
            }
            if (onProgress)
                onProgress(received, size);
        });
    // A server that keeps the connection alive with a trickle never trips the idle time-out;
    // the whole download has a deadline of its own, from the signed size.
    run->deadline = m_timers->singleShot(downloadDeadline(size), [weakRun] {
        // A download may have finished while its callback still waits in the event loop; the test
        // keeps it from being marked as late.
        if (const auto current = weakRun.lock(); current && !current->download.isFinished()) {
            current->deadlinePassed = true;
            current->download.cancel();
        }
    });
    onSettled(run->download, this, [this, run](QFuture<void> done) {
        // The deadline covers the download only, not the hashing and the start that follow.
        run->deadline.reset();
        // The deadline flag is tested before `rethrowFailure`, which would report the same
        // cancellation as an ordinary one. If both flags are set, the deadline wins.
        try {
            // A download past its deadline is as unusable as a silent one: it fails the same way.
            if (run->deadlinePassed)
                throw HttpError(HttpErrorKind::ReceiveTimeout,
                                QStringLiteral("The download did not finish in time"));
            rethrowFailure(done, run->sizeExceeded ? messages::kSizeExceeded.toString()
                                                   : QStringLiteral("Download cancelled"));
        } catch (...) {
            endInstall(run, std::current_exception());
            return;
        }
        downloaded(run);
    });
    return result;
}

void AppUpdateService::downloaded(const std::shared_ptr<InstallRun>& run)
{
    const UpdateArtifact& artifact = run->release.windowsArtifact;
    // A download that left no file counts as 0 bytes here.
    if (QFileInfo(run->partial).size() != artifact.size()) {
        endInstall(run,
                   std::make_exception_ptr(UpdateFormatError(messages::kSizeMismatch.toString())));
        return;
    }
    // The installer is a copy made while hashing: the bytes checked are the bytes in the file
    // that starts, whatever happens to the downloaded file after this point.
    run->installer = std::make_shared<QFile>(run->target);
    // `NewOnly` refuses an existing file, so the copy is never written into something already
    // there. The file gets no execute permission until it has been verified.
    if (!run->installer->open(QIODevice::ReadWrite | QIODevice::NewOnly)
        || !run->installer->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("%1 could not be created").arg(run->target))));
        return;
    }
    onSettled(sha256OfCopy(run->partial, run->installer, this), this,
              [this, run](QFuture<QString> done) {
                  try {
                      rethrowFailure(done, QStringLiteral("Verification cancelled"));
                      const UpdateArtifact& signedArtifact = run->release.windowsArtifact;
                      // The size is compared again on the copy, because the downloaded file could
                      // have changed since it was measured.
                      if (run->installer->size() != signedArtifact.size())
                          fail(messages::kSizeMismatch);
                      if (done.result() != signedArtifact.sha256())
                          fail(messages::kDigestMismatch);
                  } catch (...) {
                      endInstall(run, std::current_exception());
                      return;
                  }
                  // Outside the try block, so that the handler above cannot end the run a second
                  // time.
                  verified(run);
              });
}

void AppUpdateService::verified(const std::shared_ptr<InstallRun>& run)
{
    // The result is not tested: `endInstall` tries again if the file is still there.
    QFile::remove(run->partial);
    // Linux starts only executable files; Windows ignores the flags. Nobody writes to it again,
    // this process included: a file open for writing cannot be started.
    run->installer->setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The launcher runs only if reopening succeeded, and it receives the open file along with its
    // path. The file stays open until `endInstall` closes it after the start.
    if (!reopenReadOnly(*run->installer)
        || !m_platform.launcher->startDetached(run->target, *run->installer, kInstallerArguments,
                                               run->folder)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("%1 could not be started").arg(run->target))));
        return;
    }
    // Success leaves the installer on disk, where the started process needs it; the next `install`
    // clears it away.
    endInstall(run, nullptr);
}

void AppUpdateService::endInstall(const std::shared_ptr<InstallRun>& run,
                                  std::exception_ptr failure)
{
    // Cleared before the promise finishes, because code waiting on the future may run inside
    // `finish` and start another installation at once.
    m_busy = false;
    run->deadline.reset();
    if (!run->partial.isEmpty() && QFile::exists(run->partial))
        QFile::remove(run->partial);
    // Closed before the removal below, since Windows does not normally delete a file that is still
    // open.
    if (run->installer)
        run->installer->close();
    // An installer that was not started is not kept.
    if (failure && run->installer)
        QFile::remove(run->target);
    if (failure)
        run->promise.setException(failure);
    // Last on purpose: whoever sees the future complete finds the files already cleaned up.
    run->promise.finish();
}

} // namespace velmora

#include "moc_app_update_service.cpp"
