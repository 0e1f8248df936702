/*
 * Keeps one fixed table of the resident's pages and answers from it. The menu gets the navigation
 * part of each entry in table order, so an entry's place in the table is also its place in the
 * menu. The other two lookups give back plain int indices, and a notification action that has no
 * page here yields none.
 */
#include "features/resident/domain/resident_destinations.h"

#include "features/notifications/domain/notification_action_routes.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

ResidentDestinations::Destination destination(QString label, QString icon, QString section,
                                              QString title)
{
    return {AppNavItem{std::move(label), std::move(icon), std::move(section)}, std::move(title)};
}

} // namespace

const QList<ResidentDestinations::Destination>& ResidentDestinations::all()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for callers that hold it.
    static const QList<Destination> destinations = {
        destination(u"Genel bakış"_s, u"dashboard"_s, u"GENEL"_s, u"Sakin Paneli"_s),
        destination(u"Hesap ekstresi"_s, u"receipt_long"_s, u"FİNANS"_s, u"Hesap Ekstresi"_s),
        destination(u"Ödemeler"_s, u"payments"_s, u"FİNANS"_s, u"Ödemeler & Bildirimler"_s),
        destination(u"Duyurular"_s, u"campaign"_s, u"İLETİŞİM"_s, u"Duyurular"_s),
        destination(u"Talepler"_s, u"support_agent"_s, u"İLETİŞİM"_s, u"Talepler"_s),
        destination(u"Bina bilgileri"_s, u"apartment"_s, u"YAŞAM ALANI"_s, u"Bina Bilgileri"_s),
    };
    return destinations;
}

QList<AppNavItem> ResidentDestinations::navItems()
{
    QList<AppNavItem> items;
    // Only a size hint: the loop below decides how many items come out.
    items.reserve(kCount);
    for (const Destination& entry : all())
        items.append(entry.nav);
    return items;
}

QList<int> ResidentDestinations::mobileIndices()
{
    return {Overview, Statement, Payments, Requests};
}

std::optional<int> ResidentDestinations::forAction(const std::optional<QString>& key)
{
    const std::optional<ResidentActionTarget> target = residentTargetForAction(key);
    if (!target)
        return std::nullopt;
    // Payments is the target of no case here.
    switch (*target) {
    case ResidentActionTarget::Statement:
        return Statement;
    case ResidentActionTarget::Announcements:
        return Announcements;
    case ResidentActionTarget::Requests:
        return Requests;
    }
    // Reached when the target matches no case; the caller then gets no index, as for an unmapped
    // key.
    return std::nullopt;
}

} // namespace velmora
