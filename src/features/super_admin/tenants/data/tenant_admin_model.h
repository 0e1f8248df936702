#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"
#include "features/super_admin/tenants/data/currency_amounts.h"
#include "features/super_admin/tenants/data/fee_item_ledger_model.h"
#include "features/super_admin/tenants/data/installment_plan_model.h"
#include "features/super_admin/tenants/data/manual_payment_record_model.h"
#include "features/super_admin/tenants/data/owner_summary_model.h"
#include "features/super_admin/tenants/data/white_label_config_model.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// A tenant company as the console sees it: sale terms, billing state, owner and ledgers.
// Amounts count hundredths of their own currency; rates are percentages.
struct TenantAdminModel {
    QString id;
    QString name;
    TenantType tenantType;
    std::optional<QString> taxNumber;
    ServiceType serviceType;
    BillingCycle billingCycle;
    int unitQuota = 100;
    int usedUnits = 0;
    Money unitPriceTl = Money::fromKurus(1200);
    SaleCurrency unitPriceCurrency;
    double discountPercent = 0;
    Money monthlyTotalTl;
    Money calculatedTotalTl;
    Money totalSetupFeeTl;
    Money annualMaintenanceFeeTl;
    SaleCurrency annualMaintenanceFeeCurrency;
    CurrencyAmounts oneTimeRemainingDebtByCurrency;
    QList<FeeItemLedgerModel> feeItemLedgers;
    QList<InstallmentPlanModel> installmentPlans;
    TenantPaymentStatus paymentStatus;
    TenantAccessStatus accessStatus;
    std::optional<QDateTime> currentPeriodStart;
    std::optional<QDateTime> currentPeriodEnd;
    std::optional<QDateTime> lastPaymentAt;
    std::optional<QString> suspensionReason;
    bool hasQuotaWarning = false;
    std::optional<QString> customDomain;
    std::optional<QString> customBrandName;
    std::optional<QString> customPrimaryColor;
    std::optional<WhiteLabelConfigModel> whiteLabelConfig;
    std::optional<OwnerSummaryModel> owner;
    QDateTime createdAt;
    QList<ManualPaymentRecordModel> manualPayments;

    // Whole days from the local midnight that began `now`'s day to the period end in local time,
    // truncated toward zero; none without a period end. Days of the local calendar: measured on
    // the wall clock, so a day the clocks moved on (23 or 25 hours) still counts as one. Local
    // time is `now`'s time zone where it has one (see inSystemZone).
    std::optional<int> daysUntilRenewal(const QDateTime& now) const;
    // `now` in the system's time zone, for a pass over many companies: each conversion to local
    // time has the C library look at the zone's file again (a file system call), one to a zone
    // Qt has read does not.
    static QDateTime inSystemZone(const QDateTime& now);
    bool isSaasMonthlyDueSoon(const QDateTime& now) const;
    bool isSaasYearlyDueSoon(const QDateTime& now) const;
    bool isWhiteLabelAnnualDueSoon(const QDateTime& now) const;
    bool isRenewalOverdue(const QDateTime& now) const;

    // The first active plan, and the first ledger, of the fee item; with a currency, the first
    // kept in that currency (a setup sold in two currencies has a ledger, and may have a plan, of
    // each).
    std::optional<InstallmentPlanModel>
    activePlanForFeeItem(const QString& code,
                         const std::optional<SaleCurrency>& currency = std::nullopt) const;
    std::optional<FeeItemLedgerModel>
    ledgerForFeeItem(const QString& code,
                     const std::optional<SaleCurrency>& currency = std::nullopt) const;
    // The configuration's setup totals, else the stored setup fee in lira.
    QString formatSetupTotal(int digits = 2) const;
    // The remaining one-time debt per currency, else the setup total.
    QString formatOneTimeRemainingDebt() const;

    // Fails (DecodeError) for a text of another type and for a "created_at" or "updated_at"
    // that is no ISO-8601 instant; a missing "created_at" reads as `now`.
    static TenantAdminModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
