#include "features/notifications/domain/notification_action_routes.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

template <typename Target>
std::optional<Target> lookUp(const QHash<QString, Target>& routes,
                             const std::optional<QString>& key)
{
    if (!key)
        return std::nullopt;
    const auto it = routes.constFind(*key);
    if (it == routes.cend())
        return std::nullopt;
    return *it;
}

} // namespace

std::optional<ResidentActionTarget> residentTargetForAction(const std::optional<QString>& key)
{
    static const QHash<QString, ResidentActionTarget> routes = {
        {u"resident.debts"_s, ResidentActionTarget::Statement},
        {u"resident.payments"_s, ResidentActionTarget::Statement},
        {u"resident.announcements"_s, ResidentActionTarget::Announcements},
        {u"resident.service_requests"_s, ResidentActionTarget::Requests},
        {u"service_request.detail"_s, ResidentActionTarget::Requests},
    };
    return lookUp(routes, key);
}

std::optional<ConsoleActionTarget> consoleTargetForAction(const std::optional<QString>& key)
{
    static const QHash<QString, ConsoleActionTarget> routes = {
        {u"system.health"_s, ConsoleActionTarget::SystemHealth},
    };
    return lookUp(routes, key);
}

} // namespace velmora
