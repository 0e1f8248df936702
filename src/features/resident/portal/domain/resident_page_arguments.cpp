#include "features/resident/portal/domain/resident_page_arguments.h"

namespace velmora {

ResidentOverviewArguments residentOverviewArguments(const ResidentPortalState& state)
{
    return {.overview = state.overview,
            .loading = state.loading,
            .loaded = state.loaded,
            .error = state.error,
            .refresh = state.refresh,
            .selectDestination = state.selectDestination};
}

ResidentAnnouncementsArguments residentAnnouncementsArguments(const ResidentPortalState& state)
{
    return {.announcements = state.announcements,
            .loading = state.loading,
            .loaded = state.loaded,
            .error = state.error,
            .refresh = state.refresh};
}

ResidentBuildingInfoArguments residentBuildingInfoArguments(const ResidentPortalState& state)
{
    return {.overview = state.overview,
            .loading = state.loading,
            .loaded = state.loaded,
            .error = state.error,
            .refresh = state.refresh};
}

ResidentStatementArguments residentStatementArguments(const ResidentPortalState& state)
{
    return {.newRepository =
                [client = state.client, company = state.previewedCompany] {
                    return ResidentRepository(*client, company);
                },
            .units = state.overview.units,
            .portalLoading = state.loading,
            .portalError = state.error};
}

ResidentPaymentArguments residentPaymentArguments(const ResidentPortalState& state)
{
    return {.newRepository =
                [client = state.client, company = state.previewedCompany] {
                    return ResidentRepository(*client, company);
                },
            .company = state.company,
            .units = state.overview.units,
            .bankAccounts = state.overview.bankAccounts,
            .tenantId = state.overview.tenantId,
            .firstName = state.overview.firstName,
            .lastName = state.overview.lastName,
            .onPaymentDeclared = state.onPaymentDeclared};
}

ResidentRequestsArguments residentRequestsArguments(const ResidentPortalState& state)
{
    return {.newRepository =
                [client = state.client, company = state.previewedCompany] {
                    return ResidentRepository(*client, company);
                },
            .company = state.company,
            .units = state.overview.units};
}

} // namespace velmora
