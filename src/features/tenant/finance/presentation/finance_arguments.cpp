/*
 * Reduces the workspace state to its scope, so other state changes compare equal.
 */
#include "features/tenant/finance/presentation/finance_arguments.h"

#include "features/tenant/workspace/domain/tenant_workspace_state.h"

namespace velmora {

FinanceArguments financeArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope};
}

} // namespace velmora
