/*
 * Narrows the workspace state to the property hub's arguments: its scope alone is carried over.
 */
#include "features/tenant/presentation/property_hub/property_hub_arguments.h"

#include "features/tenant/domain/workspace/tenant_workspace_state.h"

namespace velmora {

PropertyHubArguments propertyHubArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope};
}

} // namespace velmora
