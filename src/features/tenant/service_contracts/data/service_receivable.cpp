/*
 * Builds a ServiceReceivable from one JSON object, taking both amounts and the payment status as
 * the service sent them and computing nothing.
 */
#include "features/tenant/service_contracts/data/service_receivable.h"

#include "core/json/json_reader.h"

namespace velmora {

ServiceReceivable ServiceReceivable::fromJson(const QJsonObject& json)
{
    ServiceReceivable receivable;
    receivable.id = json::requireString(json, u"id");
    receivable.year = json::requireInt(json, u"year", json::kYearRange);
    receivable.month = json::requireInt(json, u"month", json::kMonthRange);
    receivable.description = json::requireString(json, u"description");
    receivable.amount = json::requireMoney(json, u"amount");
    receivable.dueDate = json::requireDay(json, u"due_date");
    receivable.remainingAmount = json::requireMoney(json, u"remaining_amount");
    receivable.paymentStatus = json::requireString(json, u"payment_status");
    // The period's days are read leniently, unlike the due date: a day that cannot be read leaves
    // the field empty, and the rest of the receivable is kept.
    receivable.periodStart = json::lenientDay(json, u"period_start");
    receivable.periodEnd = json::lenientDay(json, u"period_end");
    return receivable;
}

} // namespace velmora
