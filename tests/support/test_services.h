#pragma once

#include "app/app_services.h"
#include "fake_desktop_notifications.h"
#include "fake_preferences.h"
#include "fake_secure_storage.h"
#include "plugins/network/qt_http_transport.h"
#include "recording_device_registration.h"
#include "recording_pdf_views.h"

#include <memory>

namespace velmora::testing {

// The application's services wired with in-memory platform fakes. Creating the services starts
// the session restore, so a test that needs stored tokens or preferences fills the fakes first
// and calls start() itself.
struct TestServices {
    enum Start { StartNow, StartLater };

    explicit TestServices(const QUrl& apiBaseUrl, Start start = StartNow);
    void start();

    // The address the session's tokens are tied to for this service.
    QString tokenAddress() const;
    // Stores a session's tokens as a sign-in against this service would.
    void storeTokens(const QString& access, const QString& refresh);
    // The stored token of `key` ("parlune_access_token", …) for this service.
    std::optional<QString> storedToken(QStringView key) const;

    QUrl apiBaseUrl;
    std::shared_ptr<HttpTransport> transport = std::make_shared<QtHttpTransport>();
    std::shared_ptr<FakeSecureStorage> secureStorage = std::make_shared<FakeSecureStorage>();
    std::shared_ptr<FakePreferences> preferences = std::make_shared<FakePreferences>();
    std::shared_ptr<FakeDesktopNotifications> desktopNotifications =
        std::make_shared<FakeDesktopNotifications>();
    std::shared_ptr<RecordingDeviceRegistration> devices =
        std::make_shared<RecordingDeviceRegistration>();
    std::shared_ptr<RecordingPdfViews> pdfViews = std::make_shared<RecordingPdfViews>();
    std::unique_ptr<AppServices> services;
};

} // namespace velmora::testing
