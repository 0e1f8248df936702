/*
 * Holds the fixed table of the console's pages and the lookups that refer to them by position. The
 * navigation items are derived from that table, while the bottom bar and the action keys use the
 * Index values, so table and enum have to change together.
 */
#include "features/super_admin/workspace/domain/super_admin_destinations.h"

#include "shared/navigation/action_route_table.h"

using namespace Qt::StringLiterals;

namespace velmora {

const QList<SuperAdminDestinations::Destination>& SuperAdminDestinations::all()
{
    // Built on the first call and shared afterwards. The order must match Index: SystemHealth is
    // 4, so its entry has to stay the fifth, or a notification and the bottom bar would open a
    // different page.
    static const QList<Destination> destinations = {
        workspaceDestination(u"Genel bakış"_s, u"dashboard"_s, std::nullopt,
                             u"Platform Kontrol Merkezi"_s),
        workspaceDestination(u"Yönetim şirketleri"_s, u"business"_s, std::nullopt,
                             u"Yönetim Şirketleri"_s),
        workspaceDestination(u"Kurucu ekip"_s, u"admin_panel_settings"_s, std::nullopt,
                             u"Kurucu Ekip & Yetkiler"_s),
        workspaceDestination(u"Markalı kurulumlar"_s, u"palette"_s, std::nullopt,
                             u"Markaya Özel Kurulumlar"_s),
        workspaceDestination(u"Sistem sağlığı"_s, u"monitor_heart"_s, std::nullopt,
                             u"Sistem & Sunucu Sağlığı"_s),
        workspaceDestination(u"Denetim kayıtları"_s, u"checklist"_s, std::nullopt,
                             u"Denetim Kayıtları"_s),
    };
    return destinations;
}

QList<AppNavItem> SuperAdminDestinations::navItems()
{
    return navItemsOf(all());
}

QList<int> SuperAdminDestinations::mobileIndices()
{
    return {Overview, TenantCompanies, SystemHealth};
}

const QHash<QString, int>& SuperAdminDestinations::actionRoutes()
{
    // With this entry the key "system.health" leads to index 4; a new key needs a line here to
    // open a page.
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
