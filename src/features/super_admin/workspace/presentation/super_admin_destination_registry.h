#pragma once

#include "features/super_admin/workspace/domain/super_admin_workspace_state.h"
#include "shared/workspace/destination_registry.h"

#include <functional>

namespace velmora {

// The console's six destinations, each page made from its own argument record derived from
// `state`, the console's state of the moment. A new page is one entry here.
DestinationRegistry superAdminDestinationRegistry(std::function<SuperAdminWorkspaceState()> state);

} // namespace velmora
