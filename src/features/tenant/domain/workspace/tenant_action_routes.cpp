/*
 * Translates a notification's action key into a workspace destination through a fixed table, which
 * `routeForAction` searches.
 */
#include "features/tenant/domain/workspace/tenant_action_routes.h"

#include "features/notifications/domain/action_route_table.h"
#include "features/tenant/domain/workspace/tenant_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

std::optional<int> tenantDestinationForAction(const std::optional<QString>& key)
{
    // Built once, on the first call. Two keys share ServiceRequests, so a notification about a
    // single request opens the same destination as one about requests in general.
    static const QHash<QString, int> routes = {
        {u"tenant.payments"_s, TenantDestinations::Finance},
        {u"tenant.service_requests"_s, TenantDestinations::ServiceRequests},
        {u"service_request.detail"_s, TenantDestinations::ServiceRequests},
        {u"tenant.communication"_s, TenantDestinations::Communication},
    };
    return routeForAction(routes, key);
}

} // namespace velmora
