/*
 * Copies the shown company's scope and the user's name, permissions and full-access flag out of
 * the workspace state into one comparable value.
 */
#include "features/tenant/overview/presentation/management_overview_arguments.h"

#include "features/tenant/workspace/domain/tenant_workspace_state.h"

namespace velmora {

ManagementOverviewArguments overviewArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope,
            .userName = state.access.userName(),
            .permissions = state.access.permissions(),
            .fullAccess = state.access.fullAccess()};
}

} // namespace velmora
