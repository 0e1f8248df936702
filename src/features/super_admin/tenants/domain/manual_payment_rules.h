#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

// How the record-payment dialog opens: the fee item (payment type) and installment chosen
// beforehand, and whether the installment planner shows.
struct ManualPaymentPreset {
    std::optional<QString> paymentType = {};
    std::optional<QString> installmentId = {};
    bool openInstallmentPlanner = false;
    // The currency of the ledger a fee row collects: a setup sold in two currencies keeps a ledger
    // of each under one code, and each row's buttons work on their own.
    std::optional<SaleCurrency> ledgerCurrency = {};

    friend bool operator==(const ManualPaymentPreset&, const ManualPaymentPreset&) = default;
};

// One entry of the payment type drop-down.
struct ManualPaymentTypeOption {
    QString text;
    QString paymentType;

    friend bool operator==(const ManualPaymentTypeOption&,
                           const ManualPaymentTypeOption&) = default;
};

// The upper bound of a payment: the amount still owed when it is above 0, else none (a ledger
// with nothing left gives the amount 0 and bounds nothing).
struct ManualPaymentLimit {
    Money amount;
    bool bounded = false;
};

// What a payment's dialog proposes and accepts, worked out of the tenant record. Payment types
// are fee item codes; amounts count hundredths of the item's currency.
namespace manual_payment_rules {

inline constexpr QStringView kSetupFee = u"SETUP_FEE";
inline constexpr QStringView kOtherServices = u"OTHER_SERVICES";
inline constexpr QStringView kAnnualMaintenance = u"ANNUAL_MAINTENANCE";
inline constexpr QStringView kWhiteLabelMonthly = u"WHITE_LABEL_MONTHLY";
inline constexpr QStringView kSubscription = u"SUBSCRIPTION";

// A one-time fee item: the setup, other services and the yearly maintenance; only these can be
// spread over installments.
bool isOneTime(const QString& code);

QList<ManualPaymentTypeOption> paymentTypeOptions(const TenantAdminModel& tenant);
QString initialPaymentType(const TenantAdminModel& tenant, const std::optional<QString>& preset);

// `ledgerCurrency` picks the ledger among those of the item (see ManualPaymentPreset).
SaleCurrency currencyFor(const TenantAdminModel& tenant, const QString& type,
                         const std::optional<SaleCurrency>& ledgerCurrency = std::nullopt);
Money defaultAmountFor(const TenantAdminModel& tenant, const QString& type,
                       const std::optional<QString>& installmentId = std::nullopt,
                       const std::optional<SaleCurrency>& ledgerCurrency = std::nullopt);
QString periodTextFor(const TenantAdminModel& tenant, const QString& type,
                      const std::optional<QString>& installmentId, const QDateTime& openedAt);

ManualPaymentLimit limitFor(const TenantAdminModel& tenant, const QString& type,
                            const std::optional<QString>& installmentId,
                            const std::optional<SaleCurrency>& ledgerCurrency = std::nullopt);
// What a new plan of `type` spreads: the ledger's rest, else the item's fee, else 0.
Money planPrincipal(const TenantAdminModel& tenant, const QString& type,
                    const std::optional<SaleCurrency>& ledgerCurrency = std::nullopt);

// The amount field's rule after the shared one ("Tutar zorunludur"): "Geçerli bir tutar girin"
// for 0 or less, the limit text when the amount passes a limit above 0 by 2 kuruş or more.
std::optional<QString> amountError(Money amount, const ManualPaymentLimit& limit,
                                   SaleCurrency currency);
// What stays owed after a partial payment, when the amount is below the limit.
std::optional<Money> partialRest(Money amount, const ManualPaymentLimit& limit);

// The planner's first due date: the first of next month plus (day − 1) days, so an overflowing
// day rolls on (31 January gives 3 March in a common year).
QDate firstDueDate(const QDate& today);
// "2026-03-03".
QString formatDateIso(const QDate& date);

} // namespace manual_payment_rules

} // namespace velmora
