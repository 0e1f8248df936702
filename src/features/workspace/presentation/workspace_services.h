#pragma once

#include "core/time/clock.h"

namespace velmora {

class ApiClient;
class PlatformRegistry;
class PushNotificationService;
class TenantIdState;
class ThemeModeController;
class TimerFactory;

// The application-wide states and services the workspaces use, by reference. The dashboard takes
// them from the composition root (`workspaceServicesOf` in app/); tests put their own timers in.
struct WorkspaceServices {
    ApiClient& client;
    TenantIdState& previewTenant;
    TenantIdState& activeTenant;
    ThemeModeController& themeMode;
    PushNotificationService& notifications;
    TimerFactory& timers;
    // The platform services pages reach (document rendering, file dialogs); none in tests of
    // screens that use none.
    const PlatformRegistry* platform = nullptr;
    // "Now" of every page and of the shells' own repositories; empty reads the system's.
    Clock clock = {};
};

} // namespace velmora
