#pragma once

#include "core/network/company_scope.h"

namespace velmora {

struct TenantWorkspaceState;

// What the finance centre is built for: the shown company. A declaration record comes to it
// through its `open` hook, not here.
struct FinanceArguments {
    CompanyScope scope;

    bool operator==(const FinanceArguments&) const = default;
};

FinanceArguments financeArguments(const TenantWorkspaceState& state);

} // namespace velmora
