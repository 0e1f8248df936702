/*
 * Reads one cost record without requiring a key, leaving what is absent empty or none.
 */
#include "features/tenant/company_operations/data/employee_cost_model.h"

#include "features/tenant/company_operations/data/sent_text.h"

namespace velmora {

EmployeeCostModel EmployeeCostModel::fromJson(const QJsonObject& json)
{
    // Checked for its type first, because toString() alone would turn a missing day into an empty
    // text instead of none.
    const QJsonValue paidOn = json.value(u"occurred_on");
    return {json.value(u"cost_type").toString(),
            Money::fromWire(json.value(u"amount")),
            paidOn.isString() ? std::optional(paidOn.toString()) : std::nullopt,
            sentText(json.value(u"period_month")),
            sentText(json.value(u"period_year")),
            sentNonBlank(json.value(u"created_at")),
            sentNonBlank(json.value(u"description"))};
}

} // namespace velmora
