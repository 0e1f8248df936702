#include "main/application_entry.h"

#include "app/app_services.h"
#include "app/velmora_app.h"
#include "core/async/background_pool.h"
#include "core/async/futures.h"
#include "core/async/qt_pool_warmup.h"
#include "core/diagnostics/startup_trace.h"
#include "core/network/api_client.h"
#include "core/platform/file_picker_platform.h"
#include "core/security/process_dumping.h"
#include "features/notifications/data/push_notification_service.h"
#include "plugins/build_version_info.h"
#include "plugins/crypto/lazy_crypto_provider.h"
#include "plugins/detached_process_launcher.h"
#include "plugins/font_configuration_preload.h"
#include "plugins/freedesktop_notifications.h"
#include "plugins/network/lazy_http_transport.h"
#include "plugins/pdf/lazy_pdf_view_factory.h"
#include "plugins/qt_file_dialogs.h"
#include "plugins/secret_service/secret_service_storage.h"
#include "plugins/settings_preferences.h"
#include "plugins/standard_app_support_folder.h"
#include "shared/locale/toolkit_translation.h"
#include "shared/theme/app_fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

// The keyring's prompters put their dialog over the X11 window whose id they are given in
// decimal; there is no such handle elsewhere (Wayland, offscreen), nor before the view is shown.
QString promptWindowId(const QWidget* view)
{
    if (!view || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return {};
    const QWindow* window = view->window()->windowHandle();
    return window ? QString::number(window->winId()) : QString();
}

PlatformRegistry productionPlatform(const QString& dataPath, std::function<QString()> promptWindow)
{
    PlatformRegistry registry;
    registry.provide<HttpTransport>(
        std::make_shared<LazyHttpTransport>(QDir(dataPath).filePath(QStringLiteral("network.so"))));
    registry.provide<PdfViewFactory>(std::make_shared<LazyPdfViewFactory>(
        QDir(dataPath).filePath(QStringLiteral("pdf_view.so"))));
    // The crypto library is loaded when a stored session is read or a release checked.
    const auto crypto =
        std::make_shared<LazyCryptoProvider>(QDir(dataPath).filePath(QStringLiteral("crypto.so")));
    auto secrets = std::make_shared<SecretServiceStorage>(crypto);
    secrets->setPromptWindow(std::move(promptWindow));
    registry.provide<SecureStorage>(std::move(secrets));
    registry.provide<Preferences>(std::make_shared<SettingsPreferences>());
    registry.provide<DesktopNotifications>(std::make_shared<FreedesktopNotifications>());
    registry.provide<SignatureVerifier>(crypto);
    registry.provide<VersionInfo>(std::make_shared<BuildVersionInfo>());
    registry.provide<AppSupportFolder>(std::make_shared<StandardAppSupportFolder>());
    registry.provide<ProcessLauncher>(std::make_shared<DetachedProcessLauncher>());
    registry.provide<FilePickerPlatform>(std::make_shared<QtFileDialogs>());
    return registry;
}

} // namespace

void ApplicationEntry::startEarlyWork()
{
    preloadFontConfiguration();
}

ApplicationEntry::ApplicationEntry(QString dataPath, QStringList arguments)
    : m_dataPath(std::move(dataPath))
    , m_arguments(std::move(arguments))
{
    // Before anything secret is in memory: the password typed later and the session's tokens.
    if (!applyProcessDumping(buildProcessDumping()))
        qWarning("velmora: the process could not be kept out of core dumps");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Before any widget exists, so that none is told of a language change.
    if (!installToolkitTranslation(*QCoreApplication::instance(), m_dataPath))
        qWarning("velmora: the toolkit's Turkish texts are missing");
    // Off the UI thread while the services, the fonts and the root view are made.
    startQtPoolThreads();
    // The font files are read on a worker while the services are made: Qt's font database is
    // thread-safe, and nothing here asks for a font before the root view is built.
    QFuture<bool> fontFilesAdded =
        runInBackground([dataPath = m_dataPath] { return addAppFontFiles(dataPath); });
    // Creating the services starts reading the stored session, which waits on the Secret
    // Service meanwhile.
    m_services = std::make_unique<AppServices>(
        productionPlatform(m_dataPath, [this] { return promptWindowId(m_rootView); }),
        ApiClient::configuredBaseUrl());
    startupMark("services created");
    // The root view measures text at once: the faces must be in the database before it is made.
    if (!fontFilesAdded.result())
        qWarning("velmora: some of the application's fonts are missing");
    substituteBrandFontFamily();
    startupMark("fonts registered");
    // Without desktop notifications the application still starts; the next use tries again.
    ignoringFailure(m_services->notifications().initializeLocalPresentation());
}

ApplicationEntry::~ApplicationEntry()
{
    // Our workers end while the toolkit is still up: what Qt keeps per thread on them (the font
    // cache of the thread that added the shipped faces) goes with them.
    backgroundPool().waitForDone();
}

QWidget* ApplicationEntry::createRootView()
{
    auto* view = new VelmoraApp(*m_services, AppUpdateSettings::configured());
    m_rootView = view;
    startupMark("root view built");
    return view;
}

} // namespace velmora
