#pragma once

#include "core/network/company_scope.h"

namespace velmora {

struct TenantWorkspaceState;

// What the property hub is built for: the shown company.
struct PropertyHubArguments {
    CompanyScope scope;

    bool operator==(const PropertyHubArguments&) const = default;
};

PropertyHubArguments propertyHubArguments(const TenantWorkspaceState& state);

} // namespace velmora
