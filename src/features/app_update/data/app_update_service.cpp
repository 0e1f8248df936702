#include "features/app_update/data/app_update_service.h"

#include "core/async/futures.h"
#include "core/network/http_error.h"
#include "core/platform/app_support_folder.h"
#include "core/platform/platform_registry.h"
#include "core/platform/process_launcher.h"
#include "core/platform/signature_verifier.h"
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

[[noreturn]] void fail(QStringView message)
{
    throw UpdateFormatError(message.toString());
}

// Calls `done` with `future` once it has finished, cancelled or not, while `context` exists.
template <typename T, typename Done> void onSettled(QFuture<T> future, QObject* context, Done done)
{
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         done(watcher->future());
                     });
    watcher->setFuture(std::move(future));
}

// Rethrows the failure of a finished future; a cancelled one fails with `cancelled`.
template <typename T> void rethrowFailure(QFuture<T>& done, const QString& cancelled)
{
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
    return std::move(*decoded);
}

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes); // the decoding happens on conversion
    return !decoder.hasError();
}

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
    QJsonParseError listError{};
    const QJsonDocument list = QJsonDocument::fromJson('[' + bytes + ']', &listError);
    if (listError.error == QJsonParseError::NoError && list.array().size() == 1)
        fail(messages::kBadContent);
    throw DecodeError(parseError.errorString());
}

// The release contract of a payload whose signature verified.
void requireContract(const QJsonObject& payload)
{
    const QJsonValue version = payload.value(u"version");
    const QJsonValue minimum = payload.value(u"minimumSupportedVersion");
    const std::optional<qint64> schema = manifestWholeNumber(payload.value(u"schemaVersion"));
    const std::optional<qint64> build = manifestWholeNumber(payload.value(u"buildNumber"));
    const QJsonValue notes = payload.value(u"notes");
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

} // namespace

std::optional<AppUpdatePlatform> AppUpdatePlatform::from(const PlatformRegistry& registry)
{
    AppUpdatePlatform platform{registry.find<SignatureVerifier>(), registry.find<VersionInfo>(),
                               registry.find<AppSupportFolder>(), registry.find<ProcessLauncher>()};
    if (!platform.signatures || !platform.versions || !platform.supportFolder || !platform.launcher)
        return std::nullopt;
    return platform;
}

struct AppUpdateService::InstallRun {
    explicit InstallRun(AppRelease release)
        : release(std::move(release))
    {
    }

    QPromise<void> promise;
    AppRelease release;
    QString target;
    QString partial;
    QFuture<void> download;
    bool sizeExceeded = false;
};

AppUpdateService::AppUpdateService(AppUpdateSettings settings, AppUpdatePlatform platform,
                                   QObject* parent, Clock clock)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_platform(std::move(platform))
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_http(new UpdateHttpClient(m_settings.loopbackCertificates, this))
{
}

AppUpdateService::~AppUpdateService() = default;

std::optional<InstalledVersion> AppUpdateService::installedVersion() const
{
    return m_platform.versions->installedVersion();
}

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
        return failedFuture<Result>(std::current_exception());
    }
    // The time in the query keeps every cache on the way from answering.
    const QFuture<ApiResponse> answer = m_http->get(
        address, {{u"check"_s, QString::number(m_clock())}}, {{"Cache-Control", "no-cache"}});
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    onSettled(answer, this, [this, promise](QFuture<ApiResponse> done) {
        try {
            rethrowFailure(done, QStringLiteral("Request cancelled"));
            const ApiResponse response = done.result();
            const QByteArray body = response.body.trimmed();
            if (body.isEmpty() || body == "null")
                fail(messages::kEmptyManifest);
            const QJsonObject envelope = response.object();
            const std::optional<InstalledVersion> installed = installedVersion();
            if (!installed)
                throw StateError(QStringLiteral("The installed version could not be read"));
            promise->addResult(
                verifyAndSelect(envelope, installed->buildNumber, installed->version));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return promise->future();
}

std::optional<AppRelease> AppUpdateService::verifyAndSelect(const QJsonObject& envelope,
                                                            int installedBuildNumber,
                                                            const QString& installedVersion) const
{
    const QJsonValue keyId = envelope.value(u"keyId");
    if (!keyId.isString() || keyId.toString() != m_settings.keyId)
        fail(messages::kUnknownKey);
    const QJsonValue signedPayload = envelope.value(u"signedPayload");
    const QJsonValue signatureText = envelope.value(u"signature");
    if (!signedPayload.isString() || !signatureText.isString())
        fail(messages::kBadEnvelope);
    const QByteArray payloadBytes = decodeBase64(signedPayload.toString());
    const QByteArray signature = decodeBase64(signatureText.toString());
    const QByteArray publicKey = decodeBase64(m_settings.publicKey);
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
    if (installedBuildNumber >= buildNumber || compareVersions(version, installedVersion) < 0)
        return std::nullopt;

    const QJsonValue windows = payload.value(u"platforms").toObject().value(u"windows");
    if (windows.isUndefined() || windows.isNull())
        return std::nullopt;
    if (!windows.isObject())
        fail(messages::kBadPlatformPackage);
    UpdateArtifact artifact = UpdateArtifact::fromJson(windows.toObject());
    const QString versionedFolder = u"/downloads/"_s + QString::number(buildNumber) + u'/';
    if (!artifact.url().path(QUrl::FullyEncoded).contains(versionedFolder))
        fail(messages::kUnversionedArtifact);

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
    if (info.size() != artifact.size())
        return failedFuture<void>(UpdateFormatError(messages::kSizeMismatch.toString()));
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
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
    if (m_busy)
        return failedFuture<void>(StateError(messages::kBusy.toString()));
    auto run = std::make_shared<InstallRun>(release);
    try {
        if (!isReleaseVersion(release.version) || release.buildNumber <= 0)
            fail(messages::kBadVersion);
        // Whatever the release went through since it was verified, its artifact is checked again.
        run->release.windowsArtifact = UpdateArtifact::fromJson(release.windowsArtifact.toJson());
    } catch (...) {
        return failedFuture<void>(std::current_exception());
    }
    m_busy = true;
    run->promise.start();
    QFuture<void> result = run->promise.future();

    const QString supportFolder = m_platform.supportFolder->path();
    const QDir updates(QDir(supportFolder).filePath(u"updates"_s));
    if (supportFolder.isEmpty() || !updates.mkpath(u"."_s)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("The folder for updates could not be created"))));
        return result;
    }
    run->target = updates.filePath(installerFileName(run->release));
    run->partial = run->target + u".partial"_s;
    if (QFile::exists(run->partial) && !QFile::remove(run->partial)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("%1 could not be removed").arg(run->partial))));
        return result;
    }

    const UpdateArtifact& artifact = run->release.windowsArtifact;
    const qint64 size = artifact.size();
    std::weak_ptr<InstallRun> weakRun = run;
    run->download = m_http->download(
        artifact.url(), {{u"build"_s, QString::number(run->release.buildNumber)}}, run->partial,
        [weakRun, size, onProgress = std::move(onProgress)](qint64 received, qint64 total) {
            const auto current = weakRun.lock();
            if (!current || current->sizeExceeded)
                return;
            // More than the signed size is never taken, announced or not.
            if (received > size || total > size) {
                current->sizeExceeded = true;
                current->download.cancel();
                return;
            }
            if (onProgress)
                onProgress(received, size);
        });
    onSettled(run->download, this, [this, run](QFuture<void> done) {
        try {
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
    onSettled(verifyDownloadedFile(run->partial, run->release.windowsArtifact), this,
              [this, run](QFuture<void> done) {
                  try {
                      rethrowFailure(done, QStringLiteral("Verification cancelled"));
                  } catch (...) {
                      endInstall(run, std::current_exception());
                      return;
                  }
                  verified(run);
              });
}

void AppUpdateService::verified(const std::shared_ptr<InstallRun>& run)
{
    if ((QFile::exists(run->target) && !QFile::remove(run->target))
        || !QFile::rename(run->partial, run->target)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("%1 could not be put in place").arg(run->target))));
        return;
    }
    // Linux starts only executable files; Windows ignores the flag.
    QFile::setPermissions(run->target, QFile::permissions(run->target) | QFileDevice::ExeOwner
                                           | QFileDevice::ExeUser);
    if (!m_platform.launcher->startDetached(run->target, kInstallerArguments)) {
        endInstall(run, std::make_exception_ptr(UpdateFileError(
                            QStringLiteral("%1 could not be started").arg(run->target))));
        return;
    }
    endInstall(run, nullptr);
}

void AppUpdateService::endInstall(const std::shared_ptr<InstallRun>& run,
                                  std::exception_ptr failure)
{
    m_busy = false;
    if (!run->partial.isEmpty() && QFile::exists(run->partial))
        QFile::remove(run->partial);
    if (failure)
        run->promise.setException(failure);
    run->promise.finish();
}

} // namespace velmora

#include "moc_app_update_service.cpp"
