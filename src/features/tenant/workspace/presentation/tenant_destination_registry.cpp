/*
 * Ties each destination index to the page class that shows it and to a function producing that
 * page's arguments. The argument functions call `state` anew whenever they run, so a page gets the
 * company and rights of that moment rather than those at registration. Pages that need just the
 * company receive the scope; the others go through an argument function that takes the whole
 * state.
 */
#include "features/tenant/workspace/presentation/tenant_destination_registry.h"

#include "features/tenant/announcements/presentation/announcements_page.h"
#include "features/tenant/bank_accounts/presentation/bank_accounts_page.h"
#include "features/tenant/communication/presentation/communication_page.h"
#include "features/tenant/finance/presentation/finance_page.h"
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"
#include "features/tenant/overview/presentation/management_overview_page.h"
#include "features/tenant/personnel/presentation/personnel_page.h"
#include "features/tenant/property_hub/presentation/property_hub_page.h"
#include "features/tenant/record_centre/presentation/support_tools_page.h"
#include "features/tenant/reports/presentation/report_center_page.h"
#include "features/tenant/service_contracts/presentation/service_contracts_page.h"
#include "features/tenant/service_requests/presentation/service_requests_page.h"
#include "features/tenant/team/presentation/team_accounts_page.h"
#include "features/tenant/team/presentation/tenant_roles_page.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

DestinationRegistry tenantDestinationRegistry(std::function<TenantWorkspaceState()> state)
{
    // The outer lambda holds its own copy of `state` and the inner ones copy it again, so the
    // argument functions don't depend on this function's parameter after it returns. Whatever
    // `state` itself refers to must still be alive when they run.
    return destinationRegistry<TenantDestinations>(
        [state](int index, const WorkspaceDestination& destination) {
            // An index added to the enum and the table without a case here would reach
            // Q_UNREACHABLE, which is undefined behaviour in a release build.
            switch (index) {
            case TenantDestinations::Overview:
                return pageDestination<ManagementOverviewPage>(
                    destination, [state] { return overviewArguments(state()); });
            case TenantDestinations::PropertyHub:
                return pageDestination<PropertyHubPage>(
                    destination, [state] { return propertyHubArguments(state()); });
            // One page class serves both services; the captured index, 2 or 3, goes along with the
            // state so that the arguments can tell them apart.
            case TenantDestinations::SecurityServices:
            case TenantDestinations::CleaningServices:
                return pageDestination<ServiceContractsPage>(destination, [state, index] {
                    return serviceContractsArguments(state(), index);
                });
            // The scope alone is handed over, so a change in the user's rights does not alter this
            // page's arguments.
            case TenantDestinations::Communication:
                return pageDestination<CommunicationPage>(destination,
                                                          [state] { return state().scope; });
            case TenantDestinations::Announcements:
                return pageDestination<AnnouncementsPage>(destination,
                                                          [state] { return state().scope; });
            case TenantDestinations::ServiceRequests:
                return pageDestination<ServiceRequestsPage>(destination,
                                                            [state] { return state().scope; });
            case TenantDestinations::Personnel:
                return pageDestination<PersonnelPage>(destination,
                                                      [state] { return state().scope; });
            // The index selects the rule in canManage: 5 asks about company operations, while 13
            // and 14 below share the roles and team rule.
            case TenantDestinations::OfficeExpenses:
                return pageDestination<OfficeExpensesPage>(
                    destination, [state, index] { return managedPageArguments(state(), index); });
            case TenantDestinations::BankAccounts:
                return pageDestination<BankAccountsPage>(destination,
                                                         [state] { return state().scope; });
            case TenantDestinations::ReportCenter:
                return pageDestination<ReportCenterPage>(
                    destination, [state] { return reportCenterArguments(state()); });
            case TenantDestinations::SupportTools:
                return pageDestination<SupportToolsPage>(destination,
                                                         [state] { return state().scope; });
            case TenantDestinations::Finance:
                return pageDestination<FinancePage>(destination,
                                                    [state] { return financeArguments(state()); });
            // A change of rights within the same company still makes these arguments differ, since
            // canManage is part of the record and of its comparison.
            case TenantDestinations::TenantRoles:
                return pageDestination<TenantRolesPage>(
                    destination, [state, index] { return managedPageArguments(state(), index); });
            case TenantDestinations::TeamAccounts:
                return pageDestination<TeamAccountsPage>(
                    destination, [state, index] { return managedPageArguments(state(), index); });
            }
            // The table has fifteen destinations, each with its page above.
            Q_UNREACHABLE();
        });
}

} // namespace velmora
