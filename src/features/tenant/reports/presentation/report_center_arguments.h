#pragma once

#include "core/network/company_scope.h"

namespace velmora {

struct TenantWorkspaceState;

// What the report centre is built for: the shown company and whether the user may order
// reports, change the identity and archive, restore or retry jobs.
struct ReportCenterArguments {
    CompanyScope scope;
    bool canManage = false;

    bool operator==(const ReportCenterArguments&) const = default;
};

ReportCenterArguments reportCenterArguments(const TenantWorkspaceState& state);

} // namespace velmora
