/*
 * Holds the resident portal's navigation as fixed tables: the destinations, the short list for
 * narrow windows and the notification keys with the destinations they open. The tables refer to
 * each other by index, so the order of the destination list has to agree with the Index enum.
 */
#include "features/resident/workspace/domain/resident_destinations.h"

#include "shared/navigation/action_route_table.h"

using namespace Qt::StringLiterals;

namespace velmora {

// An entry's position is its index: "Taleplerim" stands fifth and so answers to Requests = 4.
// Moving an entry without the enum would send routes to the wrong page.
const QList<ResidentDestinations::Destination>& ResidentDestinations::all()
{
    // The portal's navigation has no section headings: its six destinations are one list.
    static const QList<Destination> destinations = {
        workspaceDestination(u"Genel bakış"_s, u"dashboard"_s, std::nullopt,
                             u"Sakin Portalı · Genel Bakış"_s),
        workspaceDestination(u"Hesap özetim"_s, u"receipt"_s, std::nullopt, u"Hesap Özetim"_s),
        workspaceDestination(u"Ödeme bildir"_s, u"file_upload"_s, std::nullopt,
                             u"Ödeme Bildir & Dekont Yükle"_s),
        workspaceDestination(u"Duyurular"_s, u"campaign"_s, std::nullopt, u"Duyurular"_s),
        workspaceDestination(u"Taleplerim"_s, u"support_agent"_s, std::nullopt,
                             u"Taleplerim & Arıza Bildirimi"_s),
        workspaceDestination(u"Bina bilgileri"_s, u"apartment"_s, std::nullopt,
                             u"Bina Bilgileri"_s),
    };
    return destinations;
}

QList<AppNavItem> ResidentDestinations::navItems()
{
    return navItemsOf(all());
}

// Gives 0, 1, 2, 4: announcements and building information are left out.
QList<int> ResidentDestinations::mobileIndices()
{
    return {Overview, Statement, Payments, Requests};
}

// Several keys may share a destination, as both the debts and the payments key open Statement.
const QHash<QString, int>& ResidentDestinations::actionRoutes()
{
    static const QHash<QString, int> routes = {
        {u"resident.debts"_s, Statement},
        {u"resident.payments"_s, Statement},
        {u"resident.announcements"_s, Announcements},
        {u"resident.service_requests"_s, Requests},
        {u"service_request.detail"_s, Requests},
    };
    return routes;
}

std::optional<int> ResidentDestinations::forAction(const std::optional<QString>& key)
{
    return routeForAction(actionRoutes(), key);
}

} // namespace velmora
