#pragma once

#include "core/platform/platform_registry.h"
#include "core/time/clock.h"

#include <memory>
#include <QObject>
#include <QUrl>

namespace velmora {

class ActiveTenantController;
class ApiClient;
class AuthController;
class AuthRepository;
class DeviceRegistration;
class LoginPortalController;
class PushNotificationService;
class TimerFactory;
class TenantIdState;
class ThemeModeController;
class TokenStorage;

// The composition root's container of application-wide shared states and services. Created once
// at start (or per test) and handed down by reference; nothing else reaches them globally.
class AppServices final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppServices)

public:
    // Creating the services starts restoring the stored session. Without `devices` the session's
    // device steps go to the desktop-notification service.
    AppServices(PlatformRegistry platform, QUrl apiBaseUrl,
                std::shared_ptr<DeviceRegistration> devices = {}, QObject* parent = nullptr);
    ~AppServices() override;

    const PlatformRegistry& platform() const { return m_platform; }
    TenantIdState& previewTenant() { return *m_previewTenant; }
    TenantIdState& activeTenant() { return *m_activeTenant; }
    // The one HTTP client, scoped to the previewed or else the active company.
    ApiClient& apiClient() { return *m_apiClient; }
    TokenStorage& tokenStorage() { return *m_tokenStorage; }
    ThemeModeController& themeMode() { return *m_themeMode; }
    LoginPortalController& loginPortal() { return *m_loginPortal; }
    AuthRepository& authRepository() { return *m_authRepository; }
    AuthController& auth() { return *m_auth; }
    PushNotificationService& notifications() { return *m_notifications; }
    TimerFactory& timers() { return *m_timers; }
    // The system's clock: the one real "now", which everything below is handed.
    const Clock& clock() const { return m_clock; }

private:
    void prepareForFirstRequest();

    PlatformRegistry m_platform;
    TenantIdState* m_previewTenant;
    TenantIdState* m_activeTenant;
    ApiClient* m_apiClient;
    std::unique_ptr<TokenStorage> m_tokenStorage;
    ThemeModeController* m_themeMode;
    std::unique_ptr<TimerFactory> m_timers;
    Clock m_clock;
    PushNotificationService* m_notifications;
    std::shared_ptr<DeviceRegistration> m_devices;
    LoginPortalController* m_loginPortal;
    std::unique_ptr<AuthRepository> m_authRepository;
    AuthController* m_auth;
    ActiveTenantController* m_activeTenantController;
};

} // namespace velmora
