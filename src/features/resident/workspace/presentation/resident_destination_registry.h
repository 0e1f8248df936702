#pragma once

#include "features/resident/workspace/domain/resident_portal_state.h"
#include "shared/workspace/destination_registry.h"

#include <functional>

namespace velmora {

// The resident portal's six destinations, each page made from its own argument record derived
// from `state`, the portal's state of the moment; what the pages share with the portal itself
// (its one load, a declaration handed on) is ResidentPortal in their page context. A new page is
// one entry here.
DestinationRegistry residentDestinationRegistry(std::function<ResidentPortalState()> state);

} // namespace velmora
