/*
 * Fills an aging record from one JSON object, reading each amount from its own key without
 * comparing the total with the buckets.
 */
#include "features/tenant/finance/data/finance_aging_model.h"

#include "core/json/json_reader.h"

namespace velmora {

FinanceAgingModel FinanceAgingModel::fromJson(const QJsonObject& json)
{
    FinanceAgingModel aging;
    aging.notDue = json::money(json, u"not_due");
    aging.overdue1To30 = json::money(json, u"overdue_1_30");
    aging.overdue31To60 = json::money(json, u"overdue_31_60");
    aging.overdue61To90 = json::money(json, u"overdue_61_90");
    aging.overdueOver90 = json::money(json, u"overdue_over_90");
    aging.total = json::money(json, u"total");
    // The count is optional, with 0 as its default, and is read against json::kCountRange.
    aging.recordCount = json::intOr(json, u"record_count", 0, json::kCountRange);
    return aging;
}

} // namespace velmora
