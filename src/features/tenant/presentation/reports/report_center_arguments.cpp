/*
 * Takes from the workspace state the two values the report centre needs: its scope and whether
 * reports may be managed.
 */
#include "features/tenant/presentation/reports/report_center_arguments.h"

#include "features/tenant/domain/workspace/tenant_workspace_state.h"

namespace velmora {

ReportCenterArguments reportCenterArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope, .canManage = state.access.canManageReports()};
}

} // namespace velmora
