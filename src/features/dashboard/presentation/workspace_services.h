#pragma once

namespace velmora {

class ApiClient;
class AppServices;
class PushNotificationService;
class TenantIdState;
class ThemeModeController;
class TimerFactory;

// The application-wide states and services the workspaces use, by reference. The dashboard takes
// them from the composition root; tests put their own timers in.
struct WorkspaceServices {
    ApiClient& client;
    TenantIdState& previewTenant;
    TenantIdState& activeTenant;
    ThemeModeController& themeMode;
    PushNotificationService& notifications;
    TimerFactory& timers;

    static WorkspaceServices from(AppServices& services);
};

} // namespace velmora
