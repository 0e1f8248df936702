#include "features/tenant/dues/data/dues_summary_model.h"

#include "core/json/json_reader.h"

namespace velmora {

DuesSummaryModel DuesSummaryModel::fromJson(const QJsonObject& json)
{
    DuesSummaryModel summary;
    summary.unitCount = json::intOr(json, u"unit_count", 0);
    summary.debtorUnitCount = json::intOr(json, u"debtor_unit_count", 0);
    summary.totalReceivable = json::money(json, u"total_receivable");
    summary.totalAdvance = json::money(json, u"total_advance");
    summary.overdueAmount = json::money(json, u"overdue_amount");
    summary.collectedThisMonth = json::money(json, u"collected_this_month");
    summary.chargedThisMonth = json::money(json, u"charged_this_month");
    summary.pendingPaymentCount = json::intOr(json, u"pending_payment_count", 0);
    return summary;
}

} // namespace velmora
