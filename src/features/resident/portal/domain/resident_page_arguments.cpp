/*
 * Copies the parts of the portal state that the statement, payment and requests pages need into
 * their argument structs. The results hold values of their own, so a later state needs a new call.
 */
#include "features/resident/portal/domain/resident_page_arguments.h"

namespace velmora {

ResidentStatementArguments residentStatementArguments(const ResidentPortalState& state)
{
    // Designated initializers must follow the order of the struct's declaration, so moving a field
    // there means moving it here.
    return {.scope = state.scope,
            .units = state.overview.units,
            .portalLoading = state.loading,
            .portalError = state.error};
}

ResidentPaymentArguments residentPaymentArguments(const ResidentPortalState& state)
{
    return {.scope = state.scope,
            .company = state.company,
            .units = state.overview.units,
            .bankAccounts = state.overview.bankAccounts,
            .tenantId = state.overview.tenantId,
            .firstName = state.overview.firstName,
            .lastName = state.overview.lastName};
}

ResidentRequestsArguments residentRequestsArguments(const ResidentPortalState& state)
{
    return {.scope = state.scope, .company = state.company, .units = state.overview.units};
}

} // namespace velmora
