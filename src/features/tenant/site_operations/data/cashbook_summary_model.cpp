/*
 * Reads the cash book's total and its accounts, whose array is required while the list itself
 * becomes CashAccountModel records.
 */
#include "features/tenant/site_operations/data/cashbook_summary_model.h"

#include "core/json/json_reader.h"

namespace velmora {

CashbookSummaryModel CashbookSummaryModel::fromJson(const QJsonObject& json)
{
    CashbookSummaryModel summary;
    summary.totalBalance = json::money(json, u"total_balance");
    summary.accounts = json::listOf<CashAccountModel>(json::requireArray(json, u"accounts"));
    return summary;
}

} // namespace velmora
