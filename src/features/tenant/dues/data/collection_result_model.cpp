/*
 * Reads the answer to a recorded collection. The payment id is required, and the three amounts are
 * taken as sent, without checking them against each other.
 */
#include "features/tenant/dues/data/collection_result_model.h"

#include "core/json/json_reader.h"

namespace velmora {

CollectionResultModel CollectionResultModel::fromJson(const QJsonObject& json)
{
    CollectionResultModel result;
    result.paymentId = json::requireString(json, u"payment_id");
    result.settledAmount = json::money(json, u"settled_amount");
    result.advanceAmount = json::money(json, u"advance_amount");
    result.balanceAfter = json::money(json, u"balance_after");
    return result;
}

} // namespace velmora
