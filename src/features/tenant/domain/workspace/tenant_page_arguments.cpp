/*
 * Derives each page's arguments from one snapshot of the workspace state. Every record carries the
 * scope, so a change of client or company reaches every page; the rest is narrowed to what that
 * page needs, with permissions already resolved for those that can be read-only.
 */
#include "features/tenant/domain/workspace/tenant_page_arguments.h"

#include "core/platform/pdf_view_factory.h"
#include "core/platform/platform_registry.h"
#include "features/tenant/domain/workspace/tenant_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

ManagementOverviewArguments overviewArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope,
            .userName = state.userFullName,
            .onSelectDestination = state.selectDestination,
            .permissions = state.access.permissions(),
            .fullAccess = state.access.fullAccess(),
            .isShown = state.shownDestination == TenantDestinations::Overview};
}

PropertyHubArguments propertyHubArguments(const TenantWorkspaceState& state)
{
    // The key changes with the company and with each reset, which is what starts the hub anew:
    // company "c1" after two resets gives "property-hub-c1-2".
    return {.scope = state.scope,
            .identityKey = u"property-hub-"_s + state.scope.company + u'-'
                           + QString::number(state.propertyHubResets)};
}

ServiceContractsArguments serviceContractsArguments(const TenantWorkspaceState& state,
                                                    int destination)
{
    // Any destination other than CleaningServices yields "SECURITY", so callers should pass only
    // the two service destinations.
    return {.scope = state.scope,
            .serviceType = destination == TenantDestinations::CleaningServices ? u"CLEANING"_s
                                                                               : u"SECURITY"_s};
}

ManagedPageArguments managedPageArguments(const TenantWorkspaceState& state, int destination)
{
    // A destination for which the access rules give no answer is treated as read-only.
    return {.scope = state.scope, .canManage = state.access.canManage(destination).value_or(false)};
}

ReportCenterArguments reportCenterArguments(const TenantWorkspaceState& state)
{
    return {.scope = state.scope,
            .canManage = state.access.canManageReports(),
            .isShown = state.shownDestination == TenantDestinations::ReportCenter,
            .timers = state.timers,
            .platform = state.platform};
}

FinanceArguments financeArguments(const TenantWorkspaceState& state)
{
    // The viewer factory is looked up at each call and passed as a plain pointer, which the record
    // does not own; without a platform registry it is null.
    return {.scope = state.scope,
            .openDeclaredPayments = state.openDeclaredPayments,
            .paymentRedirect = state.paymentRedirect,
            .pdfViews = state.platform ? state.platform->find<PdfViewFactory>().get() : nullptr};
}

} // namespace velmora
