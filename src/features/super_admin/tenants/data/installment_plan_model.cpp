/*
 * Builds an installment plan from one JSON object and hands `now` down to its installments, which
 * use it where a due date is missing or unreadable.
 */
#include "features/super_admin/tenants/data/installment_plan_model.h"

#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "features/super_admin/tenants/data/console_json.h"

namespace velmora {

InstallmentPlanModel InstallmentPlanModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    InstallmentPlanModel plan;
    plan.id = json::optionalString(json, u"id");
    // The fallback is the member's own initial value: without a code the plan stays SETUP_FEE, and
    // without a status it stays ACTIVE, which isActive() accepts.
    plan.feeItemCode = json::stringOr(json, u"fee_item_code", plan.feeItemCode);
    plan.currency = SaleCurrency::fromString(json::optionalString(json, u"currency"));
    plan.status = json::stringOr(json, u"status", plan.status);
    plan.principalAmount = json::parseAmount(json.value(u"principal_amount"));
    // The fallback 2 repeats the initial value in the struct; change both together.
    plan.installmentCount = json::parseInt(json.value(u"installment_count"), 2, json::kCountRange);
    plan.interestMethod =
        InterestMethod::fromString(json::optionalString(json, u"interest_method"));
    plan.interestRatePercent = json::parseDouble(json.value(u"interest_rate_percent"));
    plan.totalInterestAmount = json::parseAmount(json.value(u"total_interest_amount"));
    plan.totalRepaymentAmount = json::parseAmount(json.value(u"total_repayment_amount"));
    plan.remainingAmount = json::parseAmount(json.value(u"remaining_amount"));
    plan.installments =
        json::listOf<InstallmentItemModel>(json::arrayOrEmpty(json, u"installments"), now);
    // None of these texts has a member in the plan, so the call is made for its check alone.
    console_json::checkTexts(json, {u"tenant_id", u"fee_item_label", u"interest_method_label",
                                    u"notes", u"first_due_date", u"interval"});
    return plan;
}

} // namespace velmora
