/*
 * Reads one service of a contract from JSON, with its monthly fee and the fee of one billing
 * period.
 */
#include "features/tenant/service_contracts/data/service_contract_item.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

ServiceContractItem ServiceContractItem::fromJson(const QJsonObject& json)
{
    ServiceContractItem item;
    item.id = json::requireString(json, u"id");
    item.serviceType = json::requireString(json, u"service_type");
    item.monthlyFee = json::requireMoney(json, u"monthly_fee");
    // Only an absent or null period fee falls back to the monthly fee, which must therefore be
    // read first. A value that is present goes through requireMoney(), so an unreadable one is not
    // hidden by the fallback.
    const QJsonValue period = json.value(u"period_fee");
    item.periodFee = period.isUndefined() || period.isNull()
                         ? item.monthlyFee
                         : json::requireMoney(json, u"period_fee");
    return item;
}

} // namespace velmora
