/*
 * Builds a whole contract from one JSON object, nested lists included, and names its billing cycle
 * for display. Required keys go through the require readers and optional ones stay empty when
 * absent; only the billing cycle and the period fee have a substitute. The lists are read last,
 * each element by its own type's fromJson().
 */
#include "features/tenant/service_contracts/data/service_contract_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The day of the month a contract bills on.
constexpr json::IntRange kBillingDayRange{1, 31};

// A list the contract requires: absence or null fails, as does an element that is no object.
template <typename T> QList<T> serviceContractList(const QJsonObject& json, QStringView key)
{
    return json::listOf<T>(json::requireArray(json, key));
}

} // namespace

// Looks the text up from the stored wire value at each call, so billingCycle stays the only copy.
QString ServiceContractModel::billingLabel() const
{
    return service_contract_labels::billingLabel(billingCycle);
}

ServiceContractModel ServiceContractModel::fromJson(const QJsonObject& json)
{
    ServiceContractModel contract;
    contract.id = json::requireString(json, u"id");
    contract.propertyId = json::optionalString(json, u"property_id");
    contract.propertyName = json::optionalString(json, u"property_name");
    contract.clientName = json::requireString(json, u"client_name");
    contract.locationName = json::requireString(json, u"location_name");
    contract.address = json::optionalString(json, u"address");
    contract.status = json::requireString(json, u"status");
    contract.startDate = json::requireDay(json, u"start_date");
    contract.endDate = json::optionalDay(json, u"end_date");
    // The range reaches 31 although some months are shorter, so the value is a billing day, not a
    // date that exists in each month.
    contract.billingDay = json::requireInt(json, u"billing_day", kBillingDayRange);
    contract.billingCycle = json::optionalString(json, u"billing_cycle").value_or(u"MONTHLY"_s);
    // The fallback reads monthly_fee from the JSON because contract.monthlyFee is filled only
    // further down. With a monthly fee of 1000.00 and no period fee, both become 1000.00.
    const QJsonValue period = json.value(u"period_fee");
    contract.periodFee = period.isUndefined() || period.isNull()
                             ? json::requireMoney(json, u"monthly_fee")
                             : json::requireMoney(json, u"period_fee");
    contract.notes = json::optionalString(json, u"notes");
    contract.monthlyFee = json::requireMoney(json, u"monthly_fee");
    // Taken as sent and not summed from the receivables and payments below, so the totals do not
    // depend on those lists.
    contract.totalReceivable = json::requireMoney(json, u"total_receivable");
    contract.totalPaid = json::requireMoney(json, u"total_paid");
    contract.balance = json::requireMoney(json, u"balance");
    contract.services = serviceContractList<ServiceContractItem>(json, u"services");
    contract.contacts = serviceContractList<ServiceContact>(json, u"contacts");
    contract.receivables = serviceContractList<ServiceReceivable>(json, u"receivables");
    contract.payments = serviceContractList<ServicePayment>(json, u"payments");
    contract.staff = serviceContractList<ServiceStaff>(json, u"staff");
    return contract;
}

} // namespace velmora
