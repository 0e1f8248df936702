#include "app/app_services.h"

#include "core/network/api_client.h"
#include "core/network/http_transport.h"
#include "core/network/tenant_interceptor.h"
#include "core/platform/desktop_notifications.h"
#include "core/platform/preferences.h"
#include "core/platform/secure_storage.h"
#include "core/state/tenant_id_state.h"
#include "core/storage/token_storage.h"
#include "core/time/system_timer_factory.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/active_tenant_controller.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/device_registration.h"
#include "features/auth/domain/login_portal_controller.h"
#include "features/notifications/data/notification_device_registration.h"
#include "features/notifications/data/push_notification_service.h"
#include "shared/theme/theme_mode_controller.h"

namespace velmora {

AppServices::AppServices(PlatformRegistry platform, QUrl apiBaseUrl,
                         std::shared_ptr<DeviceRegistration> devices, QObject* parent)
    : QObject(parent)
    , m_platform(std::move(platform))
    , m_previewTenant(new TenantIdState(this))
    , m_activeTenant(new TenantIdState(this))
    , m_apiClient(new ApiClient(std::move(apiBaseUrl), m_platform.require<HttpTransport>(), this))
    , m_tokenStorage(std::make_unique<TokenStorage>(
          m_platform.get<SecureStorage>(), m_platform.get<Preferences>(), m_apiClient->baseUrl()))
    , m_themeMode(new ThemeModeController(m_platform.get<Preferences>(), this))
    , m_timers(std::make_unique<SystemTimerFactory>())
    , m_clock(systemClock())
    , m_notifications(new PushNotificationService(m_platform.get<Preferences>(),
                                                  m_platform.get<DesktopNotifications>(), this))
    , m_devices(devices ? std::move(devices)
                        : std::make_shared<NotificationDeviceRegistration>(*m_notifications))
    , m_loginPortal(new LoginPortalController(m_platform.get<Preferences>(), this))
{
    // The company is read when each request leaves and each answer arrives; a company change
    // never rebuilds the client.
    m_apiClient->addInterceptor(
        std::make_shared<TenantInterceptor>(TenantScope(*m_previewTenant, *m_activeTenant)));
    m_authRepository = std::make_unique<AuthRepository>(*m_apiClient, *m_tokenStorage, *m_devices);
    m_auth = new AuthController(*m_authRepository, *m_loginPortal, *m_previewTenant,
                                *m_activeTenant, this);
    m_activeTenantController = new ActiveTenantController(*m_auth, *m_activeTenant, this);
    prepareForFirstRequest();
}

void AppServices::prepareForFirstRequest()
{
    // Once a portal is known a request is near: a stored session is restored, or the person
    // signs in. The HTTP stack gets ready on a worker meanwhile. The portal gate sends nothing.
    const auto prepare = [this] {
        if (m_loginPortal->portal())
            m_platform.get<HttpTransport>().prepare();
    };
    prepare();
    connect(m_loginPortal, &LoginPortalController::portalChanged, this, prepare);
}

AppServices::~AppServices()
{
    // The session's owners go first so that nothing reacts to the requests cancelled below; the
    // client then aborts what is in flight while the repository it serves still exists.
    delete m_activeTenantController;
    delete m_auth;
    delete m_apiClient;
}

} // namespace velmora

#include "moc_app_services.cpp"
