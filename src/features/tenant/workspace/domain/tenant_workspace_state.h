#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/workspace/domain/tenant_workspace_access.h"

#include <QString>

namespace velmora {

// The management workspace's state of the moment: the shown company and what the user may do in
// it. Each page's own argument record is derived from it (afresh whenever it changes), by a
// function in the page's folder; the services pages use come from their PageContext.
struct TenantWorkspaceState {
    CompanyScope scope;
    TenantWorkspaceAccess access;
};

// The records of the destinations whose pages have not arrived yet; each moves to its page's
// folder with the page.
// Office expenses, roles and team accounts: pages that may be read-only.
struct ManagedPageArguments {
    CompanyScope scope;
    bool canManage = false;

    bool operator==(const ManagedPageArguments&) const = default;
};

// Destinations 5, 13 and 14, each with its own rule.
ManagedPageArguments managedPageArguments(const TenantWorkspaceState& state, int destination);

} // namespace velmora
