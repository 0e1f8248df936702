/*
 * Maps each resident destination to the page that shows it and to the function that makes that
 * page's arguments. Pages with data of their own get arguments derived from the portal's state,
 * while the others get an empty record because they follow the portal's shared load themselves.
 */
#include "features/resident/workspace/presentation/resident_destination_registry.h"

#include "features/resident/portal/domain/resident_page_arguments.h"
#include "features/resident/portal/presentation/resident_announcements_page.h"
#include "features/resident/portal/presentation/resident_building_info_page.h"
#include "features/resident/portal/presentation/resident_overview_page.h"
#include "features/resident/portal/presentation/resident_payment_page.h"
#include "features/resident/portal/presentation/resident_requests_page.h"
#include "features/resident/portal/presentation/resident_statement_page.h"
#include "features/resident/workspace/domain/resident_destinations.h"

namespace velmora {

DestinationRegistry residentDestinationRegistry(std::function<ResidentPortalState()> state)
{
    // The state function is copied into the registry's lambda and again into the argument lambdas,
    // so it has to stay callable as long as these are used.
    return destinationRegistry<ResidentDestinations>(
        [state](int index, const WorkspaceDestination& destination) -> DestinationEntry {
            switch (index) {
            case ResidentDestinations::Overview:
                // The empty record needs no state, so nothing is captured here.
                return pageDestination<ResidentOverviewPage>(
                    destination, [] { return ResidentPortalLoadArguments{}; });
            case ResidentDestinations::Statement:
                // state() is called when arguments are asked for, not when the registry is built.
                // Each derivation therefore sees the company, units and load status of that
                // moment.
                return pageDestination<ResidentStatementPage>(
                    destination, [state] { return residentStatementArguments(state()); });
            case ResidentDestinations::Payments:
                return pageDestination<ResidentPaymentPage>(
                    destination, [state] { return residentPaymentArguments(state()); });
            case ResidentDestinations::Announcements:
                return pageDestination<ResidentAnnouncementsPage>(
                    destination, [] { return ResidentPortalLoadArguments{}; });
            case ResidentDestinations::Requests:
                return pageDestination<ResidentRequestsPage>(
                    destination, [state] { return residentRequestsArguments(state()); });
            case ResidentDestinations::BuildingInfo:
                return pageDestination<ResidentBuildingInfoPage>(
                    destination, [] { return ResidentPortalLoadArguments{}; });
            }
            // The table has six destinations, each with its page above.
            Q_UNREACHABLE();
        });
}

} // namespace velmora
