/*
 * Reads one subscription from the service's JSON. Keys the record needs go through the require
 * readers, those that may be missing through the optional ones. The provider's numbers sit in a
 * nested object and pass through sentText, so a number sent as text or as a JSON number reads
 * alike.
 */
#include "features/tenant/company_operations/data/office_subscription_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/company_operations/data/sent_text.h"

namespace velmora {

OfficeSubscriptionModel OfficeSubscriptionModel::fromJson(const QJsonObject& json)
{
    OfficeSubscriptionModel subscription;
    subscription.id = json::requireString(json, u"id");
    subscription.name = json::requireString(json, u"name");
    subscription.subscriptionType = json::requireString(json, u"subscription_type");
    // Called for its check alone: the result is dropped, as the struct has no field for it.
    json::requireString(json, u"scope");
    subscription.providerName = json::requireString(json, u"provider_name");
    subscription.officeName = json::optionalString(json, u"office_name");
    subscription.employeeName = json::optionalString(json, u"employee_name");
    const QJsonObject identifiers = json::requireObject(json, u"identifiers");
    subscription.contractNumber = sentText(identifiers.value(u"hesap_sozlesme_no"));
    subscription.installationNumber = sentText(identifiers.value(u"abone_tesisat_no"));
    subscription.meterNumber = sentText(identifiers.value(u"sayac_hizmet_no"));
    subscription.billCount = json::requireInt(json, u"bill_count", json::kCountRange);
    subscription.lastBillAmount = json::optionalMoney(json, u"last_bill_amount");
    subscription.automaticPayment = json::requireBool(json, u"automatic_payment");
    return subscription;
}

} // namespace velmora
