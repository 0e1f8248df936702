/*
 * Builds a gated page's arguments from the workspace state; a destination without a management
 * gate, such as Finance, gets false.
 */
#include "features/tenant/workspace/domain/tenant_workspace_state.h"

#include "features/tenant/workspace/domain/tenant_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

ManagedPageArguments managedPageArguments(const TenantWorkspaceState& state, int destination)
{
    return {.scope = state.scope, .canManage = state.access.canManage(destination).value_or(false)};
}

} // namespace velmora
