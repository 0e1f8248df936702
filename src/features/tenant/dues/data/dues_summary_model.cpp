/*
 * Reads the dues figures from one JSON object and refuses an answer whose two unit counts
 * contradict each other.
 */
#include "features/tenant/dues/data/dues_summary_model.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

namespace velmora {

DuesSummaryModel DuesSummaryModel::fromJson(const QJsonObject& json)
{
    DuesSummaryModel summary;
    summary.unitCount = json::intOr(json, u"unit_count", 0, json::kCountRange);
    summary.debtorUnitCount = json::intOr(json, u"debtor_unit_count", 0, json::kCountRange);
    summary.totalReceivable = json::money(json, u"total_receivable");
    summary.totalAdvance = json::money(json, u"total_advance");
    summary.overdueAmount = json::money(json, u"overdue_amount");
    summary.collectedThisMonth = json::money(json, u"collected_this_month");
    summary.chargedThisMonth = json::money(json, u"charged_this_month");
    // Units with a debt are some of the units: more than the units given is no count at all.
    const QJsonValue units = json.value(u"unit_count");
    // Without a unit_count the total is only the fallback 0, and comparing with it would refuse
    // any positive debtor count. So 12 debtors of 10 units throws, while 12 debtors with
    // unit_count missing or null is accepted.
    if (!units.isUndefined() && !units.isNull() && summary.debtorUnitCount > summary.unitCount)
        throw DecodeError(QStringLiteral("Key \"debtor_unit_count\" is above \"unit_count\""));
    summary.pendingPaymentCount = json::intOr(json, u"pending_payment_count", 0, json::kCountRange);
    return summary;
}

} // namespace velmora
