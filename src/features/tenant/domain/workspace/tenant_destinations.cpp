/*
 * Holds the one table of the workspace's destinations, from which the navigation entries are
 * derived. An entry pairs what the menu shows with the title of its page, and its position is what
 * identifies it. The navigation items therefore keep the table's order, so an index picked there
 * also finds the entry here.
 */
#include "features/tenant/domain/workspace/tenant_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Takes the texts by value and moves them on, so the temporaries in the table below are not
// copied.
TenantDestinations::Destination destination(QString label, QString icon, QString section,
                                            QString title)
{
    return {AppNavItem{std::move(label), std::move(icon), std::move(section)}, std::move(title)};
}

} // namespace

const QList<TenantDestinations::Destination>& TenantDestinations::all()
{
    // The position is the destination number, counted from 0: security is 2, cleaning 3, office
    // expenses 5, roles 13 and team accounts 14, the numbers the page arguments go by. Inserting
    // or moving an entry shifts the ones after it, so the destination constants must change with
    // it. The list is built once and handed out by reference.
    static const QList<Destination> destinations = {
        destination(u"Genel bakış"_s, u"dashboard"_s, u"GENEL"_s, u"Gayrimenkul & Site Yönetimi"_s),
        destination(u"Yönetilen yapılar"_s, u"apartment"_s, u"GELİR OPERASYONLARI"_s,
                    u"Yönetilen Yapılar"_s),
        destination(u"Güvenlik hizmetleri"_s, u"shield"_s, u"GELİR OPERASYONLARI"_s,
                    u"Güvenlik Hizmetleri"_s),
        destination(u"Temizlik hizmetleri"_s, u"cleaning_services"_s, u"GELİR OPERASYONLARI"_s,
                    u"Temizlik Hizmetleri"_s),
        // "groups_2" is missing from the icon font the application ships; "groups" is its
        // nearest glyph there.
        destination(u"Personel & özlük"_s, u"groups"_s, u"ŞİRKET OPERASYONLARI"_s,
                    u"Personel & Özlük"_s),
        destination(u"Ofis giderleri"_s, u"receipt_long"_s, u"ŞİRKET OPERASYONLARI"_s,
                    u"Ofis Giderleri"_s),
        destination(u"İletişim & otomasyon"_s, u"mark_email_read"_s, u"İLETİŞİM"_s,
                    u"İletişim & Otomasyon"_s),
        destination(u"Duyurular"_s, u"campaign"_s, u"İLETİŞİM"_s, u"Duyurular"_s),
        destination(u"Talepler"_s, u"support_agent"_s, u"İLETİŞİM"_s,
                    u"Talepler & Arıza Kayıtları"_s),
        destination(u"Tahsilat hesapları"_s, u"account_balance"_s, u"FİNANS"_s,
                    u"Tahsilat Hesapları"_s),
        destination(u"Rapor merkezi"_s, u"analytics"_s, u"FİNANS"_s, u"Rapor Merkezi"_s),
        destination(u"Kayıt merkezi"_s, u"folder_copy"_s, u"FİNANS"_s, u"Kayıt Merkezi"_s),
        destination(u"Finans"_s, u"account_balance_wallet"_s, u"FİNANS"_s, u"Finans"_s),
        destination(u"Rol & yetkiler"_s, u"admin_panel_settings"_s, u"YÖNETİM"_s,
                    u"Rol & Yetkiler"_s),
        destination(u"Ekip & hesaplar"_s, u"badge"_s, u"YÖNETİM"_s, u"Ekip & Hesaplar"_s),
    };
    return destinations;
}

QList<AppNavItem> TenantDestinations::navItems()
{
    QList<AppNavItem> items;
    items.reserve(kCount);
    for (const Destination& entry : all())
        items.append(entry.nav);
    return items;
}

// Indices into `all()`, in the order they are to appear: Finance precedes ServiceRequests here
// although it stands later in the full table.
QList<int> TenantDestinations::mobileIndices()
{
    return {Overview, PropertyHub, Finance, ServiceRequests};
}

} // namespace velmora
