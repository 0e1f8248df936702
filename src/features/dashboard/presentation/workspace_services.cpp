/*
 * Gathers the application's services into the bundle of references that workspaces are given.
 */
#include "features/dashboard/presentation/workspace_services.h"

#include "app/app_services.h"
#include "core/platform/pdf_view_factory.h"

namespace velmora {

WorkspaceServices WorkspaceServices::from(AppServices& services)
{
    // The values are matched to the members by position. The two tenant states share a type, so
    // swapping them would still compile.
    return {services.apiClient(),
            services.previewTenant(),
            services.activeTenant(),
            services.themeMode(),
            services.notifications(),
            services.timers(),
            services.platform().find<PdfViewFactory>().get()};
}

} // namespace velmora
