/*
 * Gathers the workspaces' services from the container by position, so the order must follow
 * WorkspaceServices; the platform goes in by address.
 */
#include "app/workspace_services_of.h"

#include "app/app_services.h"

namespace velmora {

WorkspaceServices workspaceServicesOf(AppServices& services)
{
    return {services.apiClient(), services.previewTenant(), services.activeTenant(),
            services.themeMode(), services.notifications(), services.timers(),
            &services.platform(), services.clock()};
}

} // namespace velmora
