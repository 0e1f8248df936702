#pragma once

#include "features/tenant/company_operations/data/office_record_inputs.h"

#include <QJsonObject>

// The bodies CompanyOperationsRepository sends for the office records: every key always
// present, null standing for "not set"; days as "yyyy-MM-dd", amounts as "1250.50".
namespace velmora::company_operations_bodies {

// `raw` (a changed office as it came, or empty) with the form's keys set, less `id` and
// `created_at`.
QJsonObject officeBody(const OfficeDraft& office, QJsonObject raw = {});
// The provider's numbers go under "identifiers", only those typed.
QJsonObject subscriptionBody(const SubscriptionDraft& subscription);
QJsonObject billBody(const BillDraft& bill);
// `raw` (a changed expense as it came, or empty) with the form's keys set, less the keys the
// service fills itself (id, source, the resolved names, created_at).
QJsonObject expenseBody(const ExpenseDraft& expense, QJsonObject raw = {});
QJsonObject expensePaymentBody(const ExpensePayment& payment);
QJsonObject vehicleBody(const VehicleDraft& vehicle);
QJsonObject fuelPurchaseBody(const FuelPurchaseDraft& fuel);
QJsonObject maintenanceBody(const MaintenanceDraft& maintenance);
QJsonObject vendorBody(const VendorDraft& vendor);
QJsonObject vendorContractBody(const VendorContractDraft& contract);
QJsonObject fixedAssetBody(const FixedAssetDraft& asset);

} // namespace velmora::company_operations_bodies
