/*
 * Picks the service of a contracts page from its destination: CleaningServices gives "CLEANING",
 * and any other destination gives "SECURITY", so callers should pass only the two contract
 * destinations.
 */
#include "features/tenant/service_contracts/domain/service_contracts_arguments.h"

#include "features/tenant/workspace/domain/tenant_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

ServiceContractsArguments serviceContractsArguments(const TenantWorkspaceState& state,
                                                    int destination)
{
    return {.scope = state.scope,
            .serviceType = destination == TenantDestinations::CleaningServices ? u"CLEANING"_s
                                                                               : u"SECURITY"_s};
}

} // namespace velmora
