/*
 * Turns a company's JSON record into a typed value and answers questions about it. Reading is one
 * pass that delegates nested records to their own models and passes `now` on where dates may need
 * a fallback. The renewal checks share one day count, measured from the caller's `now` and not
 * from a clock read here, so companies checked with the same `now` are compared alike. The lookups
 * and the money texts work on the stored lists and amounts and change nothing.
 */
#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "features/super_admin/tenants/data/console_json.h"

#include <cmath>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Days assumed where there is no period end. It must stay above the limits of the checks below (8
// and 61), so that such a company is not reported as due soon.
constexpr int kTenantNoRenewalDays = 999'999;

} // namespace

std::optional<int> TenantAdminModel::daysUntilRenewal(const QDateTime& now) const
{
    if (!currentPeriodEnd)
        return std::nullopt;
    // Only a `now` that carries a named time zone sets the calendar used; one in UTC or plain
    // local time is read in the system's local time.
    const bool zoned = now.timeSpec() == Qt::TimeZone;
    const QDateTime end =
        zoned ? currentPeriodEnd->toTimeZone(now.timeZone()) : currentPeriodEnd->toLocalTime();
    // Both wall-clock readings taken as UTC, where every day has 86,400 seconds.
    const QDateTime midnight(zoned ? now.date() : now.toLocalTime().date(), QTime(0, 0), Qt::UTC);
    // For a `now` of 10 March 15:00 and an end of 12 March 09:00, this runs from 10 March 00:00
    // and gives 205,200 seconds, which is 2 days.
    const qint64 seconds = midnight.secsTo(QDateTime(end.date(), end.time(), Qt::UTC));
    return static_cast<int>(seconds / 86'400); // integer division truncates toward zero
}

// The instant stays the same; only its zone changes, which makes daysUntilRenewal take its zoned
// branch.
QDateTime TenantAdminModel::inSystemZone(const QDateTime& now)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // A zone Qt cannot name leaves the local time to the C library, as before.
    return zone.isValid() ? now.toTimeZone(zone) : now;
}

// True from 7 days down. Negative counts pass too, so a period already over is still due soon as
// well as overdue.
bool TenantAdminModel::isSaasMonthlyDueSoon(const QDateTime& now) const
{
    return serviceType == ServiceType::Saas && billingCycle == BillingCycle::Monthly
           && daysUntilRenewal(now).value_or(kTenantNoRenewalDays) < 8;
}

// The same test with a longer notice, from 60 days down, overdue periods included.
bool TenantAdminModel::isSaasYearlyDueSoon(const QDateTime& now) const
{
    return serviceType == ServiceType::Saas && billingCycle == BillingCycle::Yearly
           && daysUntilRenewal(now).value_or(kTenantNoRenewalDays) < 61;
}

// The billing cycle plays no part here, unlike in the two checks above.
bool TenantAdminModel::isWhiteLabelAnnualDueSoon(const QDateTime& now) const
{
    return serviceType == ServiceType::WhiteLabel
           && daysUntilRenewal(now).value_or(kTenantNoRenewalDays) < 61;
}

// Because days are truncated toward zero, an end at 20:00 yesterday is -14,400 seconds and counts
// as 0, not overdue. An end at yesterday's midnight is -86,400 seconds, gives -1 and is overdue.
// Without a period end the answer is false.
bool TenantAdminModel::isRenewalOverdue(const QDateTime& now) const
{
    const auto days = daysUntilRenewal(now);
    return days && *days < 0;
}

// List order decides between several matches. The result is a copy, so changing it leaves the
// company's own plan as it was.
std::optional<InstallmentPlanModel>
TenantAdminModel::activePlanForFeeItem(const QString& code,
                                       const std::optional<SaleCurrency>& currency) const
{
    for (const auto& plan : installmentPlans) {
        if (plan.feeItemCode == code && plan.isActive()
            && (!currency || plan.currency == *currency))
            return plan;
    }
    return std::nullopt;
}

// Works like the plan lookup but has no status to test, so the first ledger with the code (and
// currency, if given) is taken.
std::optional<FeeItemLedgerModel>
TenantAdminModel::ledgerForFeeItem(const QString& code,
                                   const std::optional<SaleCurrency>& currency) const
{
    for (const auto& ledger : feeItemLedgers) {
        if (ledger.feeItemCode == code && (!currency || ledger.currency == *currency))
            return ledger;
    }
    return std::nullopt;
}

// The mere presence of a configuration decides. The stored fee is written as lira whatever
// currency the unit price has.
QString TenantAdminModel::formatSetupTotal(int digits) const
{
    if (whiteLabelConfig)
        return whiteLabelConfig->formatSetupTotals(digits);
    return currency_amounts::amountText(totalSetupFeeTl, SaleCurrency::TryCurrency, digits);
}

// Only an empty set of debts falls back to the setup total; both ways show two decimals.
QString TenantAdminModel::formatOneTimeRemainingDebt() const
{
    if (oneTimeRemainingDebtByCurrency.isEmpty())
        return formatSetupTotal(2);
    return currency_amounts::formatTotals(oneTimeRemainingDebtByCurrency, 2);
}

TenantAdminModel TenantAdminModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    TenantAdminModel tenant;
    tenant.id = json::stringOr(json, u"id", QString());
    tenant.name = json::stringOr(json, u"name", QString());
    tenant.tenantType = TenantType::fromString(json::optionalString(json, u"tenant_type"));
    tenant.taxNumber = json::optionalString(json, u"tax_number");
    tenant.serviceType = ServiceType::fromString(json::optionalString(json, u"service_type"));
    tenant.billingCycle = BillingCycle::fromString(json::optionalString(json, u"billing_cycle"));
    tenant.unitQuota = json::parseInt(json.value(u"unit_quota"), 100, json::kCountRange);
    tenant.usedUnits = json::parseInt(json.value(u"used_units"), 0, json::kCountRange);
    // The member's initial value, 1200 hundredths or 12.00, is the fallback.
    tenant.unitPriceTl = json::parseAmount(json.value(u"unit_price_tl"), tenant.unitPriceTl);
    tenant.unitPriceCurrency =
        SaleCurrency::fromString(json::optionalString(json, u"unit_price_currency"));
    tenant.discountPercent = json::parsePercent(json.value(u"discount_percent"));
    tenant.monthlyTotalTl = json::parseAmount(json.value(u"monthly_total_tl"));
    tenant.calculatedTotalTl = json::parseAmount(json.value(u"calculated_total_tl"));
    tenant.totalSetupFeeTl = json::parseAmount(json.value(u"total_setup_fee_tl"));
    tenant.annualMaintenanceFeeTl = json::parseAmount(json.value(u"annual_maintenance_fee_tl"));

    if (const auto config = console_json::optionalRecord(json, u"white_label_config"))
        tenant.whiteLabelConfig = WhiteLabelConfigModel::fromJson(*config);
    // The record's own currency comes first, then the configuration's, so the configuration must
    // already be read at this point. With neither, SaleCurrency::fromString gets no text and picks
    // its own default.
    auto maintenanceCurrency = json::optionalString(json, u"annual_maintenance_fee_currency");
    if (!maintenanceCurrency && tenant.whiteLabelConfig)
        maintenanceCurrency = tenant.whiteLabelConfig->annualMaintenanceFeeCurrency.wireValue();
    tenant.annualMaintenanceFeeCurrency = SaleCurrency::fromString(maintenanceCurrency);

    tenant.oneTimeRemainingDebtByCurrency =
        currency_amounts::parse(json.value(u"one_time_remaining_debt_by_currency"));
    tenant.feeItemLedgers =
        json::listOf<FeeItemLedgerModel>(json::arrayOrEmpty(json, u"fee_item_ledgers"), now);
    // `now` travels through each plan to its installments.
    tenant.installmentPlans =
        json::listOf<InstallmentPlanModel>(json::arrayOrEmpty(json, u"installment_plans"), now);
    tenant.paymentStatus =
        TenantPaymentStatus::fromString(json::optionalString(json, u"payment_status"));
    tenant.accessStatus =
        TenantAccessStatus::fromString(json::optionalString(json, u"access_status"));
    tenant.currentPeriodStart = instant_rules::loose(json, u"current_period_start");
    tenant.currentPeriodEnd = instant_rules::loose(json, u"current_period_end");
    tenant.lastPaymentAt = instant_rules::loose(json, u"last_payment_at");
    tenant.suspensionReason = json::optionalString(json, u"suspension_reason");
    tenant.hasQuotaWarning = json::boolOr(json, u"has_quota_warning", false);
    tenant.customDomain = json::optionalString(json, u"custom_domain");
    tenant.customBrandName = json::optionalString(json, u"custom_brand_name");
    tenant.customPrimaryColor = json::optionalString(json, u"custom_primary_color");
    if (const auto owner = console_json::optionalRecord(json, u"owner"))
        tenant.owner = OwnerSummaryModel::fromJson(*owner);
    tenant.createdAt = console_json::strictInstantOr(json, u"created_at", now);
    // Payments need no `now`: their date stays the delivered text. Each record works out its
    // part-payment flag while it is read here.
    tenant.manualPayments =
        json::listOf<ManualPaymentRecordModel>(json::arrayOrEmpty(json, u"manual_payments"));

    // Read and not kept: only their types are checked.
    console_json::checkTexts(json,
                             {u"address", u"subscription_plan", u"other_services_fee_currency",
                              u"white_label_monthly_fee_currency"});
    instant_rules::loose(json, u"subscription_started_at");
    instant_rules::loose(json, u"suspended_at");
    // The result is dropped, so `now` only fills the fallback argument; the call is kept because a
    // bad instant must fail the record.
    console_json::strictInstantOr(json, u"updated_at", now);
    json::optionalBool(json, u"is_active");
    return tenant;
}

} // namespace velmora
