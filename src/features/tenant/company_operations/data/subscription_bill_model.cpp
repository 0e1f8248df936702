/*
 * Reads one subscription bill from JSON without failing on a bad value: each field falls back on
 * its own to none, zero or unpaid.
 */
#include "features/tenant/company_operations/data/subscription_bill_model.h"

#include "features/tenant/company_operations/data/sent_text.h"

#include <cmath>

namespace velmora {

namespace {

std::optional<int> billMonth(const QJsonValue& value)
{
    const double month = value.toDouble(0);
    // A value that is no number reads as 0 and is refused with the rest: 3.0 gives 3, while 3.5
    // and 13 give none.
    if (!value.isDouble() || month != std::floor(month) || month < 1 || month > 12)
        return std::nullopt;
    return static_cast<int>(month);
}

Money billAmount(const QJsonValue& value)
{
    return Money::fromWire(value).value_or(Money());
}

} // namespace

SubscriptionBillModel SubscriptionBillModel::fromJson(const QJsonObject& json)
{
    // The values fill the struct by position, so their order must follow its fields; swapping net
    // and tax would still compile.
    return {sentText(json.value(u"subscription_id")),
            billMonth(json.value(u"period_month")),
            sentText(json.value(u"period_year")),
            sentDay(json.value(u"invoice_date")),
            sentDay(json.value(u"due_date")),
            billAmount(json.value(u"net_amount")),
            billAmount(json.value(u"tax_amount")),
            billAmount(json.value(u"total_amount")),
            sentText(json.value(u"consumption_amount")),
            sentText(json.value(u"consumption_unit")),
            json.value(u"payment_status").toString() == u"PAID",
            sentDay(json.value(u"paid_on")),
            sentText(json.value(u"invoice_number"))};
}

} // namespace velmora
