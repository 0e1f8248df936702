/*
 * Keeps the fixed texts of the two portals in one place and maps between the enum and its wire
 * value. The reverse lookup searches the same records, so both directions agree.
 */
#include "features/auth/domain/login_portal.h"

namespace velmora {

const LoginPortalInfo& loginPortalInfo(LoginPortal portal)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const LoginPortalInfo management{
        QStringLiteral("MANAGEMENT"),
        QStringLiteral("Yönetim Girişi"),
        QStringLiteral("Yönetici, yönetim şirketi ve personel"),
        QStringLiteral(
            "Aidat borçlandırma, tahsilat, gider ve talep yönetimi bu panelden yapılır."),
        QStringLiteral("apartment"),
    };
    static const LoginPortalInfo resident{
        QStringLiteral("RESIDENT"),
        QStringLiteral("Ev Sahibi / Sakin Girişi"),
        QStringLiteral("Ev sahipleri, kiracılar ve site sakinleri"),
        QStringLiteral("Borcunuzu görün, IBAN ile ödeyip dekont yükleyin, duyuru ve talepleri "
                       "takip edin."),
        QStringLiteral("home"),
    };
    return portal == LoginPortal::Management ? management : resident;
}

std::optional<LoginPortal> loginPortalFromWire(const QString& wire)
{
    // The match is exact, case included: "RESIDENT" gives Resident, while "resident" or an empty
    // text gives nothing. A new portal has to be added to this list to be found.
    for (const auto portal : {LoginPortal::Management, LoginPortal::Resident}) {
        if (loginPortalInfo(portal).wire == wire)
            return portal;
    }
    return std::nullopt;
}

} // namespace velmora
