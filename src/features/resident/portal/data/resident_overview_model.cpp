/*
 * Builds the overview from one JSON object, reading its fields in order and handing the nested
 * arrays to the models of their elements. The two amounts are read from the object itself and not
 * summed from the units, so they need not agree with the units' own figures.
 */
#include "features/resident/portal/data/resident_overview_model.h"

#include "core/json/json_reader.h"

namespace velmora {

ResidentOverviewModel ResidentOverviewModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    ResidentOverviewModel overview;
    overview.tenantId = json::requireString(json, u"tenant_id");
    overview.displayName = json::requireString(json, u"display_name");
    overview.firstName = json::optionalString(json, u"first_name");
    overview.lastName = json::optionalString(json, u"last_name");
    overview.units = json::listOf<ResidentUnitModel>(json::requireArray(json, u"units"));
    overview.totalBalance = json::money(json, u"total_balance");
    overview.totalOverdue = json::money(json, u"total_overdue");
    // Any whole number, shown as it came: one odd count must not keep the resident out of the
    // whole portal.
    overview.openRequestCount = json::intOr(json, u"open_request_count", 0);
    overview.activeAnnouncementCount = json::intOr(json, u"active_announcement_count", 0);
    overview.pendingPaymentCount = json::intOr(json, u"pending_payment_count", 0);
    overview.bankAccounts =
        json::listOf<BankAccountModel>(json::requireArray(json, u"bank_accounts"));
    // The announcements alone take `now`; one value serves the whole list, so entries that fall
    // back to it share the same instant.
    overview.latestAnnouncements =
        json::listOf<AnnouncementModel>(json::requireArray(json, u"latest_announcements"), now);
    return overview;
}

} // namespace velmora
