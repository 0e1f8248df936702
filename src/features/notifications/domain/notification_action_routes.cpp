/*
 * Maps a notification's action key to the page a shell opens, with one fixed table for the
 * resident portal and one for the platform console, both looked up through the shared
 * routeForAction.
 */
#include "features/notifications/domain/notification_action_routes.h"

#include "features/notifications/domain/action_route_table.h"

using namespace Qt::StringLiterals;

namespace velmora {

std::optional<ResidentActionTarget> residentTargetForAction(const std::optional<QString>& key)
{
    // Built on the first call and kept for later ones. Several keys may lead to one page: debts
    // and payments both open the statement.
    static const QHash<QString, ResidentActionTarget> routes = {
        {u"resident.debts"_s, ResidentActionTarget::Statement},
        {u"resident.payments"_s, ResidentActionTarget::Statement},
        {u"resident.announcements"_s, ResidentActionTarget::Announcements},
        {u"resident.service_requests"_s, ResidentActionTarget::Requests},
        {u"service_request.detail"_s, ResidentActionTarget::Requests},
    };
    return routeForAction(routes, key);
}

std::optional<ConsoleActionTarget> consoleTargetForAction(const std::optional<QString>& key)
{
    static const QHash<QString, ConsoleActionTarget> routes = {
        {u"system.health"_s, ConsoleActionTarget::SystemHealth},
    };
    return routeForAction(routes, key);
}

} // namespace velmora
