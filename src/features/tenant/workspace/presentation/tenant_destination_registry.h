#pragma once

#include "features/tenant/workspace/domain/tenant_workspace_state.h"
#include "shared/workspace/destination_registry.h"

#include <functional>

namespace velmora {

// The management workspace's fifteen destinations, each page made from its own argument record,
// derived from `state`, the workspace's state of the moment. A new page is one entry here.
DestinationRegistry tenantDestinationRegistry(std::function<TenantWorkspaceState()> state);

} // namespace velmora
