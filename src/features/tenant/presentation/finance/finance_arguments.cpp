/*
 * Derives the finance arguments from the workspace state, of which only the scope is used.
 */
#include "features/tenant/presentation/finance/finance_arguments.h"

#include "features/tenant/domain/workspace/tenant_workspace_state.h"

namespace velmora {

FinanceArguments financeArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope};
}

} // namespace velmora
