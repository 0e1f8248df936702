#pragma once

namespace velmora {

class ApiClient;
class AppServices;
class PdfViewFactory;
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
    // The PDF renderer documents open with; none where the platform has no renderer.
    PdfViewFactory* pdfViews = nullptr;

    static WorkspaceServices from(AppServices& services);
};

} // namespace velmora
