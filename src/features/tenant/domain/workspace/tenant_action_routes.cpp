#include "features/tenant/domain/workspace/tenant_action_routes.h"

#include "features/tenant/domain/workspace/tenant_destinations.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace velmora {

std::optional<int> tenantDestinationForAction(const std::optional<QString>& key)
{
    static const QHash<QString, int> routes = {
        {u"tenant.payments"_s, TenantDestinations::Finance},
        {u"tenant.service_requests"_s, TenantDestinations::ServiceRequests},
        {u"service_request.detail"_s, TenantDestinations::ServiceRequests},
        {u"tenant.communication"_s, TenantDestinations::Communication},
    };
    if (!key)
        return std::nullopt;
    const auto it = routes.constFind(*key);
    if (it == routes.cend())
        return std::nullopt;
    return *it;
}

} // namespace velmora
