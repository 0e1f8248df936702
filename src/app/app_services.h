#pragma once

#include "core/platform/platform_registry.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace velmora {

class ApiClient;
class TenantIdState;
class ThemeModeController;
class TokenStorage;

// The composition root's container of application-wide shared states and services. Created once
// at start (or per test) and handed down by reference; nothing else reaches them globally.
class AppServices final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppServices)

public:
    AppServices(PlatformRegistry platform, QUrl apiBaseUrl, QObject* parent = nullptr);
    ~AppServices() override;

    const PlatformRegistry& platform() const { return m_platform; }
    TenantIdState& previewTenant() { return *m_previewTenant; }
    TenantIdState& activeTenant() { return *m_activeTenant; }
    // The one HTTP client, scoped to the previewed or else the active company.
    ApiClient& apiClient() { return *m_apiClient; }
    TokenStorage& tokenStorage() { return *m_tokenStorage; }
    ThemeModeController& themeMode() { return *m_themeMode; }

private:
    PlatformRegistry m_platform;
    TenantIdState* m_previewTenant;
    TenantIdState* m_activeTenant;
    ApiClient* m_apiClient;
    std::unique_ptr<TokenStorage> m_tokenStorage;
    ThemeModeController* m_themeMode;
};

} // namespace velmora
