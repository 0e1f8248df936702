#include "features/super_admin/workspace/domain/super_admin_destinations.h"

#include "shared/navigation/action_route_table.h"

using namespace Qt::StringLiterals;

namespace velmora {

const QList<SuperAdminDestinations::Destination>& SuperAdminDestinations::all()
{
    static const QList<Destination> destinations = {
        workspaceDestination(u"Genel bakış"_s, u"dashboard"_s, u"GENEL"_s,
                             u"Platform Genel Bakış"_s),
        workspaceDestination(u"Yönetim şirketleri"_s, u"business"_s, u"PLATFORM"_s,
                             u"Yönetim Şirketleri"_s),
        workspaceDestination(u"Ücretler & ödemeler"_s, u"payments"_s, u"FİNANS"_s,
                             u"Ücretler & Ödemeler"_s),
        workspaceDestination(u"Taksit planları"_s, u"event_repeat"_s, u"FİNANS"_s,
                             u"Taksit Planları"_s),
        workspaceDestination(u"Beyaz etiket"_s, u"palette"_s, u"MARKA"_s,
                             u"Beyaz Etiket & Medya"_s),
        workspaceDestination(u"Sistem sağlığı"_s, u"monitor_heart"_s, u"SİSTEM"_s,
                             u"Sistem Sağlığı"_s),
    };
    return destinations;
}

QList<AppNavItem> SuperAdminDestinations::navItems()
{
    return navItemsOf(all());
}

QList<int> SuperAdminDestinations::mobileIndices()
{
    return {Overview, TenantCompanies, WhiteLabel};
}

const QHash<QString, int>& SuperAdminDestinations::actionRoutes()
{
    static const QHash<QString, int> routes = {
        {u"system.health"_s, SystemHealth},
    };
    return routes;
}

std::optional<int> SuperAdminDestinations::forAction(const std::optional<QString>& key)
{
    return routeForAction(actionRoutes(), key);
}

} // namespace velmora
