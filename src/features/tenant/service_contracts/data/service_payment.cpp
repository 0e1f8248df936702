/*
 * Builds a ServicePayment from one JSON object of the service: id, amount, day and method go
 * through the require readers, while reference number and note may stay without a value.
 */
#include "features/tenant/service_contracts/data/service_payment.h"

#include "core/json/json_reader.h"

namespace velmora {

ServicePayment ServicePayment::fromJson(const QJsonObject& json)
{
    ServicePayment payment;
    payment.id = json::requireString(json, u"id");
    payment.amount = json::requireMoney(json, u"amount");
    payment.paidOn = json::requireDay(json, u"paid_on");
    payment.method = json::requireString(json, u"method");
    payment.referenceNo = json::optionalString(json, u"reference_no");
    payment.note = json::optionalString(json, u"note");
    return payment;
}

} // namespace velmora
