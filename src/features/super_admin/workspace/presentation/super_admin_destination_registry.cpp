/*
 * Ties the console's destinations to the pages that show them. A factory function turns an index
 * into an entry: three indexes have a page of their own, and the rest get the module placeholder.
 * The arguments are handed over as functions too, so the state is read when they are called and
 * not when the registry is built.
 */
#include "features/super_admin/workspace/presentation/super_admin_destination_registry.h"

#include "features/super_admin/health/presentation/system_health_page.h"
#include "features/super_admin/overview/presentation/super_admin_overview_page.h"
#include "features/super_admin/tenants/presentation/tenant_admin_page.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/super_admin/workspace/presentation/console_module_placeholder.h"

using namespace Qt::StringLiterals;

namespace velmora {

DestinationRegistry superAdminDestinationRegistry(std::function<SuperAdminWorkspaceState()> state)
{
    // `state` is captured by value here and again in the overview's entry, so both stay usable
    // after this function has returned.
    return destinationRegistry<SuperAdminDestinations>(
        [state](int index, const WorkspaceDestination& destination) -> DestinationEntry {
            switch (index) {
            case SuperAdminDestinations::Overview:
                return pageDestination<SuperAdminOverviewPage>(
                    destination, [state] { return SuperAdminOverviewArguments{state().userName}; });
            case SuperAdminDestinations::TenantCompanies:
                return pageDestination<TenantAdminPage>(destination,
                                                        [] { return TenantAdminArguments{}; });
            case SuperAdminDestinations::SystemHealth:
                return pageDestination<SystemHealthPage>(destination,
                                                         [] { return SystemHealthArguments{}; });
            // The index goes into the name to keep the placeholders apart: 4 would give
            // "consolePage-4".
            default:
                // The modules to come.
                return consoleModuleDestination(destination,
                                                u"consolePage-"_s + QString::number(index));
            }
        });
}

} // namespace velmora
