/*
 * Reduces the workspace state to the company scope, the one thing the hub needs.
 */
#include "features/tenant/property_hub/presentation/property_hub_arguments.h"

#include "features/tenant/workspace/domain/tenant_workspace_state.h"

namespace velmora {

PropertyHubArguments propertyHubArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope};
}

} // namespace velmora
