#pragma once

#include "features/workspace/presentation/workspace_services.h"

namespace velmora {

class AppServices;

// The application-wide states and services the workspaces use, taken from the one container.
WorkspaceServices workspaceServicesOf(AppServices& services);

} // namespace velmora
