#include "features/resident/portal/domain/resident_page_arguments.h"

namespace velmora {

ResidentOverviewArguments residentOverviewArguments(const ResidentPortalState& state)
{
    return {.overview = state.overview,
            .loading = state.loading,
            .loaded = state.loaded,
            .error = state.error,
            .portal = state.portal};
}

ResidentAnnouncementsArguments residentAnnouncementsArguments(const ResidentPortalState& state)
{
    return {.announcements = state.announcements,
            .loading = state.loading,
            .loaded = state.loaded,
            .error = state.error,
            .portal = state.portal};
}

ResidentBuildingInfoArguments residentBuildingInfoArguments(const ResidentPortalState& state)
{
    return {.overview = state.overview,
            .loading = state.loading,
            .loaded = state.loaded,
            .error = state.error,
            .portal = state.portal};
}

ResidentStatementArguments residentStatementArguments(const ResidentPortalState& state)
{
    return {.scope = state.scope,
            .units = state.overview.units,
            .portalLoading = state.loading,
            .portalError = state.error,
            .portal = state.portal};
}

ResidentPaymentArguments residentPaymentArguments(const ResidentPortalState& state)
{
    return {.scope = state.scope,
            .company = state.company,
            .units = state.overview.units,
            .bankAccounts = state.overview.bankAccounts,
            .tenantId = state.overview.tenantId,
            .firstName = state.overview.firstName,
            .lastName = state.overview.lastName,
            .portal = state.portal};
}

ResidentRequestsArguments residentRequestsArguments(const ResidentPortalState& state)
{
    return {.scope = state.scope, .company = state.company, .units = state.overview.units};
}

} // namespace velmora
