#include "features/tenant/company_operations/data/office_subscription_model.h"

#include "core/json/json_reader.h"

namespace velmora {

OfficeSubscriptionModel OfficeSubscriptionModel::fromJson(const QJsonObject& json)
{
    OfficeSubscriptionModel subscription;
    subscription.id = json::requireString(json, u"id");
    subscription.name = json::requireString(json, u"name");
    subscription.subscriptionType = json::requireString(json, u"subscription_type");
    json::requireString(json, u"scope");
    subscription.providerName = json::requireString(json, u"provider_name");
    subscription.officeName = json::optionalString(json, u"office_name");
    subscription.employeeName = json::optionalString(json, u"employee_name");
    subscription.identifiers = json::requireObject(json, u"identifiers");
    subscription.billCount = json::requireInt(json, u"bill_count", json::kCountRange);
    subscription.lastBillAmount = json::optionalMoney(json, u"last_bill_amount");
    subscription.automaticPayment = json::requireBool(json, u"automatic_payment");
    return subscription;
}

} // namespace velmora
