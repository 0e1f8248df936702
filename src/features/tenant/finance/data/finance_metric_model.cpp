/*
 * Reads a metric's two amounts and, where one is given, its change in percent.
 */
#include "features/tenant/finance/data/finance_metric_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/finance/data/finance_number.h"

namespace velmora {

FinanceMetricModel FinanceMetricModel::fromJson(const QJsonObject& json)
{
    FinanceMetricModel metric;
    metric.current = json::money(json, u"current");
    metric.previous = json::money(json, u"previous");
    const QJsonValue change = json.value(u"change_percent");
    // Tested before the conversion because financeNumber() turns null or a missing key into 0,
    // which would read as a real change.
    if (!change.isUndefined() && !change.isNull())
        metric.changePercent = financeNumber(change);
    return metric;
}

} // namespace velmora
