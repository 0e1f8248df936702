#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/workspace/domain/tenant_workspace_state.h"

#include <QString>

namespace velmora {

// A contracts page: the shown company and the one service the page sells.
struct ServiceContractsArguments {
    CompanyScope scope;
    QString serviceType; // "SECURITY" or "CLEANING"

    friend bool operator==(const ServiceContractsArguments&,
                           const ServiceContractsArguments&) = default;
};

// Destination 2 is the security services, 3 the cleaning services.
ServiceContractsArguments serviceContractsArguments(const TenantWorkspaceState& state,
                                                    int destination);

} // namespace velmora
