#pragma once

#include "core/platform/version_info.h"
#include "core/time/clock.h"
#include "features/app_update/data/app_update_settings.h"
#include "features/app_update/domain/app_release.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

namespace velmora {

class AppSupportFolder;
class HttpTransport;
class PlatformRegistry;
class ProcessLauncher;
class SignatureVerifier;
class TimerFactory;
class UpdateHttpClient;

// The platform services a self-update needs.
struct AppUpdatePlatform {
    std::shared_ptr<SignatureVerifier> signatures;
    std::shared_ptr<VersionInfo> versions;
    std::shared_ptr<AppSupportFolder> supportFolder;
    std::shared_ptr<ProcessLauncher> launcher;
    std::shared_ptr<HttpTransport> http;

    // The registry's services, or nothing when it lacks one of them (a build or test without
    // self-update).
    static std::optional<AppUpdatePlatform> from(const PlatformRegistry& registry);
};

// Finds out whether a newer release is published and installs it. A release is believed only
// from a manifest signed with the pinned Ed25519 key that keeps the release contract; its
// installer is downloaded into the application-support folder's "updates" folder (the owner's
// only; whatever an earlier download left there goes first), copied while its SHA-256 digest is
// taken, checked against the signed size and digest, and that open copy is started detached for
// a silent installation, in that folder.
//
// Failures: UpdateFormatError with the Turkish text of the rule that was broken, StateError for
// a second installation, UpdateFileError for the file system and the installer's start, and the
// HTTP client's HttpError and DecodeError.
class AppUpdateService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppUpdateService)

public:
    using ProgressHandler = std::function<void(qint64 received, qint64 expected)>;

    static constexpr qsizetype kMaxPayloadBytes = 65536;
    static constexpr qsizetype kMaxNotesLength = 10000;
    static constexpr qsizetype kSignatureBytes = 64;
    static constexpr qsizetype kPublicKeyBytes = 32;
    // The slowest download still taken: past its deadline (the grace plus the signed size at
    // this rate) an installer fails however steadily it trickles in.
    static constexpr qint64 kMinimumDownloadRate = 16 * 1024; // bytes per second
    static constexpr std::chrono::seconds kDownloadGrace{60};
    // A silent installation that closes the running application and restarts nothing.
    static inline const QStringList kInstallerArguments = {
        QStringLiteral("/SP-"), QStringLiteral("/SILENT"), QStringLiteral("/CLOSEAPPLICATIONS"),
        QStringLiteral("/NORESTART")};

    AppUpdateService(AppUpdateSettings settings, AppUpdatePlatform platform,
                     QObject* parent = nullptr, Clock clock = {}, TimerFactory* timers = nullptr);
    ~AppUpdateService() override;

    // The newer release for Windows from the manifest, or nothing when there is none.
    QFuture<std::optional<AppRelease>> check();
    // The verification and selection of `check` on an envelope already received; throws.
    std::optional<AppRelease> verifyAndSelect(const QJsonObject& envelope, int installedBuildNumber,
                                              const QString& installedVersion) const;
    // Downloads, verifies and starts the release's installer; completes once it was started.
    // `onProgress` receives the bytes received and the size the signed manifest gives.
    QFuture<void> install(const AppRelease& release, ProgressHandler onProgress = {});
    // Completes when the file's length and SHA-256 digest are the artifact's.
    QFuture<void> verifyDownloadedFile(const QString& file, const UpdateArtifact& artifact);

    std::optional<InstalledVersion> installedVersion() const;
    bool isBusy() const { return m_busy; }

    // Where the release's verified installer is kept: "<support folder>/updates/<this name>".
    static QString installerFileName(const AppRelease& release);
    // The longest a download of `size` bytes may take.
    static std::chrono::milliseconds downloadDeadline(qint64 size);

private:
    struct InstallRun;
    void downloaded(const std::shared_ptr<InstallRun>& run);
    void verified(const std::shared_ptr<InstallRun>& run);
    void endInstall(const std::shared_ptr<InstallRun>& run, std::exception_ptr failure);

    AppUpdateSettings m_settings;
    AppUpdatePlatform m_platform;
    Clock m_clock;
    std::unique_ptr<TimerFactory> m_ownTimers;
    TimerFactory* m_timers;
    UpdateHttpClient* m_http;
    bool m_busy = false;
};

} // namespace velmora
