/*
 * Narrows the workspace state to the company scope and the right to manage reports.
 */
#include "features/tenant/reports/presentation/report_center_arguments.h"

#include "features/tenant/workspace/domain/tenant_workspace_state.h"

namespace velmora {

ReportCenterArguments reportCenterArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope, .canManage = state.access.canManageReports()};
}

} // namespace velmora
