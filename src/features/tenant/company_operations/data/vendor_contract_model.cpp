/*
 * Reads one contract object key by key into the record, in the order its fields are declared,
 * since the braces fill it by position.
 */
#include "features/tenant/company_operations/data/vendor_contract_model.h"

#include "features/tenant/company_operations/data/sent_text.h"

namespace velmora {

VendorContractModel VendorContractModel::fromJson(const QJsonObject& json)
{
    // The title takes JSON text only: a number 12 gives none.
    const QJsonValue title = json.value(u"title");
    return {sentText(json.value(u"vendor_id")),
            title.isString() ? std::optional(title.toString()) : std::nullopt,
            sentText(json.value(u"service_type")),
            sentText(json.value(u"office_name")),
            Money::fromWire(json.value(u"periodic_fee")).value_or(Money()),
            sentDay(json.value(u"starts_on")),
            sentDay(json.value(u"ends_on")),
            sentText(json.value(u"payment_day"))};
}

} // namespace velmora
