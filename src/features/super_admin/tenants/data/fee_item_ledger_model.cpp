/*
 * Reads one fee item's ledger from a JSON object. Debt, paid and remaining amounts and the paid
 * flag are each taken as sent; none is worked out from the others. `now` plays no part in the
 * ledger's own fields and is only handed to the nested plan.
 */
#include "features/super_admin/tenants/data/fee_item_ledger_model.h"

#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "features/super_admin/tenants/data/console_json.h"
#include "features/super_admin/tenants/data/installment_plan_model.h"

namespace velmora {

FeeItemLedgerModel FeeItemLedgerModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    FeeItemLedgerModel ledger;
    // Passing the field's own default as the fallback keeps that default defined in one place, the
    // header.
    ledger.feeItemCode = json::stringOr(json, u"fee_item_code", ledger.feeItemCode);
    ledger.feeItemLabel = json::stringOr(json, u"label", QString());
    ledger.currency = SaleCurrency::fromString(json::optionalString(json, u"currency"));
    ledger.isRecurringMonthly = json::parseBool(json.value(u"is_recurring_monthly"), false);
    ledger.totalDebtAmount = json::parseAmount(json.value(u"total_debt_amount"));
    ledger.paidAmount = json::parseAmount(json.value(u"paid_amount"));
    ledger.remainingAmount = json::parseAmount(json.value(u"remaining_amount"));
    ledger.isPaid = json::parseBool(json.value(u"is_paid"), false);
    // Read for its type only: a broken plan fails the ledger.
    if (const auto plan = console_json::optionalRecord(json, u"active_installment_plan"))
        InstallmentPlanModel::fromJson(*plan, now);
    return ledger;
}

} // namespace velmora
