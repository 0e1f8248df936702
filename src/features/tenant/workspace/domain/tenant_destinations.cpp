/*
 * Holds the fixed table of the management workspace's destinations and the lookups built on it. A
 * destination is identified by its position in the table, so the bottom bar's choice and the
 * targets of notification keys are given as the same Index values. The table and the key map are
 * built on first use and then shared by reference.
 */
#include "features/tenant/workspace/domain/tenant_destinations.h"

#include "shared/navigation/action_route_table.h"

using namespace Qt::StringLiterals;

namespace velmora {

// Position is identity here: the entry at list index 8, "Talepler", has to be the one the enum
// calls ServiceRequests = 8. Moving or inserting an entry without changing the enum to match (and
// kCount, if the length changes) would make routes and page choices point at the wrong entry.
const QList<TenantDestinations::Destination>& TenantDestinations::all()
{
    static const QList<Destination> destinations = {
        workspaceDestination(u"Genel bakış"_s, u"dashboard"_s, u"GENEL"_s,
                             u"Gayrimenkul & Site Yönetimi"_s),
        workspaceDestination(u"Yönetilen yapılar"_s, u"apartment"_s, u"GELİR OPERASYONLARI"_s,
                             u"Yönetilen Yapılar"_s),
        workspaceDestination(u"Güvenlik hizmetleri"_s, u"shield"_s, u"GELİR OPERASYONLARI"_s,
                             u"Güvenlik Hizmetleri"_s),
        workspaceDestination(u"Temizlik hizmetleri"_s, u"cleaning_services"_s,
                             u"GELİR OPERASYONLARI"_s, u"Temizlik Hizmetleri"_s),
        // "groups_2" is missing from the icon font the application ships; "groups" is its
        // nearest glyph there.
        workspaceDestination(u"Personel & özlük"_s, u"groups"_s, u"ŞİRKET OPERASYONLARI"_s,
                             u"Personel & Özlük"_s),
        workspaceDestination(u"Ofis giderleri"_s, u"receipt_long"_s, u"ŞİRKET OPERASYONLARI"_s,
                             u"Ofis Giderleri"_s),
        workspaceDestination(u"İletişim & otomasyon"_s, u"mark_email_read"_s, u"İLETİŞİM"_s,
                             u"İletişim & Otomasyon"_s),
        workspaceDestination(u"Duyurular"_s, u"campaign"_s, u"İLETİŞİM"_s, u"Duyurular"_s),
        workspaceDestination(u"Talepler"_s, u"support_agent"_s, u"İLETİŞİM"_s,
                             u"Talepler & Arıza Kayıtları"_s),
        workspaceDestination(u"Tahsilat hesapları"_s, u"account_balance"_s, u"FİNANS"_s,
                             u"Tahsilat Hesapları"_s),
        workspaceDestination(u"Rapor merkezi"_s, u"analytics"_s, u"FİNANS"_s, u"Rapor Merkezi"_s),
        workspaceDestination(u"Kayıt merkezi"_s, u"folder_copy"_s, u"FİNANS"_s, u"Kayıt Merkezi"_s),
        workspaceDestination(u"Finans"_s, u"account_balance_wallet"_s, u"FİNANS"_s, u"Finans"_s),
        workspaceDestination(u"Rol & yetkiler"_s, u"admin_panel_settings"_s, u"YÖNETİM"_s,
                             u"Rol & Yetkiler"_s),
        workspaceDestination(u"Ekip & hesaplar"_s, u"badge"_s, u"YÖNETİM"_s, u"Ekip & Hesaplar"_s),
    };
    return destinations;
}

QList<AppNavItem> TenantDestinations::navItems()
{
    return navItemsOf(all());
}

QList<int> TenantDestinations::mobileIndices()
{
    // The slots hold 0, 1, 12 and 8, so a slot's position in the bar is not its destination index.
    return {Overview, PropertyHub, Finance, ServiceRequests};
}

const QHash<QString, int>& TenantDestinations::actionRoutes()
{
    // Keys may share a destination: both service request keys give 8, so the detail key also leads
    // to the requests page.
    static const QHash<QString, int> routes = {
        {u"tenant.payments"_s, Finance},
        {u"tenant.service_requests"_s, ServiceRequests},
        {u"service_request.detail"_s, ServiceRequests},
        {u"tenant.communication"_s, Communication},
    };
    return routes;
}

std::optional<int> TenantDestinations::forAction(const std::optional<QString>& key)
{
    return routeForAction(actionRoutes(), key);
}

} // namespace velmora
