/*
 * Works out the amount, currency, bound and period text of a manual payment by falling through
 * sources from the most specific to the most general: a chosen installment, the active plan, the
 * ledger of the fee item, then the fee on the tenant record. The payment type and ledger currency
 * select plan and ledger, so currencyFor, defaultAmountFor and limitFor need the same pair for one
 * payment, or their answers may describe different debts. The limit from limitFor then feeds
 * amountError and partialRest. The functions only read the tenant and keep no state.
 */
#include "features/super_admin/tenants/domain/manual_payment_rules.h"

#include "features/super_admin/tenants/data/currency_amounts.h"
#include "features/super_admin/tenants/domain/console_labels.h"

using namespace Qt::StringLiterals;

namespace velmora::manual_payment_rules {

namespace {

// Searches the tenant's plans without regard to fee item, currency or status, so in the callers a
// matching id outranks the payment type. With no id or no match the callers go on to their next
// source.
std::optional<InstallmentItemModel> paymentInstallment(const TenantAdminModel& tenant,
                                                       const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const InstallmentPlanModel& plan : tenant.installmentPlans) {
        for (const InstallmentItemModel& item : plan.installments) {
            if (item.id == id)
                return item;
        }
    }
    return std::nullopt;
}

WhiteLabelConfigModel paymentConfig(const TenantAdminModel& tenant)
{
    if (tenant.whiteLabelConfig)
        return *tenant.whiteLabelConfig;
    // Without a configuration its fees read 0 and its currencies TRY.
    WhiteLabelConfigModel none;
    // The other services and monthly subscription fees are not set here and keep the model's own
    // defaults.
    none.websiteFeeTl = none.brandingSoftwareFeeTl = none.mobileAppFeeTl = none.desktopAppFeeTl =
        none.annualMaintenanceFeeTl = Money();
    return none;
}

// The fee of a type when neither an installment nor a ledger says more.
Money paymentFee(const TenantAdminModel& tenant, const QString& type)
{
    if (type == kSetupFee)
        return tenant.totalSetupFeeTl;
    if (type == kOtherServices)
        return paymentConfig(tenant).otherServicesFeeTl;
    if (type == kAnnualMaintenance)
        return tenant.annualMaintenanceFeeTl;
    if (type == kWhiteLabelMonthly)
        return paymentConfig(tenant).monthlySubscriptionFeeTl;
    // The subscription lands here, and so does a code that matches none of the above.
    return tenant.calculatedTotalTl;
}

} // namespace

bool isOneTime(const QString& code)
{
    return code == kSetupFee || code == kOtherServices || code == kAnnualMaintenance;
}

QList<ManualPaymentTypeOption> paymentTypeOptions(const TenantAdminModel& tenant)
{
    if (tenant.serviceType != ServiceType::WhiteLabel)
        return {{u"🔄 Normal Daire / Abonelik Tahsilatı"_s, kSubscription.toString()}};
    const WhiteLabelConfigModel config = paymentConfig(tenant);
    QList<ManualPaymentTypeOption> options{
        {u"🏗️ White-Label Proje Kurulum Bedeli"_s, kSetupFee.toString()}};
    // A ledger alone is enough to offer the item, so a debt already recorded can still be
    // collected when the configured fee is 0.
    if (config.otherServicesFeeTl > Money() || tenant.ledgerForFeeItem(kOtherServices.toString()))
        options.append({u"🧩 Diğer Tek Seferlik Hizmetler"_s, kOtherServices.toString()});
    options.append(
        {u"⚙️ Yıllık Sunucu, Domain & Bakım Bedeli"_s, kAnnualMaintenance.toString()});
    if (config.monthlySubscriptionFeeTl > Money()
        || tenant.ledgerForFeeItem(kWhiteLabelMonthly.toString()))
        options.append(
            {u"📅 White-Label Aylık Abonelik / Kullanım Ücreti"_s, kWhiteLabelMonthly.toString()});
    options.append({u"🔄 Ekstra Daire / Hizmet Tahsilatı"_s, kSubscription.toString()});
    return options;
}

QString initialPaymentType(const TenantAdminModel& tenant, const std::optional<QString>& preset)
{
    // The preset is taken unchecked, so it may name a type that paymentTypeOptions does not offer.
    // Without one, the choice equals the first entry of that list.
    if (preset)
        return *preset;
    return tenant.serviceType == ServiceType::WhiteLabel ? kSetupFee.toString()
                                                         : kSubscription.toString();
}

SaleCurrency currencyFor(const TenantAdminModel& tenant, const QString& type,
                         const std::optional<SaleCurrency>& ledgerCurrency)
{
    // The ledger's currency outranks the configured one, since its debt is counted in that
    // currency.
    if (const auto ledger = tenant.ledgerForFeeItem(type, ledgerCurrency))
        return ledger->currency;
    const WhiteLabelConfigModel config = paymentConfig(tenant);
    if (type == kSetupFee)
        return config.websiteFeeCurrency;
    if (type == kOtherServices)
        return config.otherServicesFeeCurrency;
    if (type == kAnnualMaintenance)
        return tenant.whiteLabelConfig ? config.annualMaintenanceFeeCurrency
                                       : tenant.annualMaintenanceFeeCurrency;
    if (type == kWhiteLabelMonthly)
        return config.monthlySubscriptionFeeCurrency;
    return tenant.unitPriceCurrency;
}

Money defaultAmountFor(const TenantAdminModel& tenant, const QString& type,
                       const std::optional<QString>& installmentId,
                       const std::optional<SaleCurrency>& ledgerCurrency)
{
    // A chosen installment proposes its rest even when that is 0; it does not fall through to the
    // plan.
    if (const auto item = paymentInstallment(tenant, installmentId))
        return item->remainingAmount;
    if (const auto plan = tenant.activePlanForFeeItem(type, ledgerCurrency)) {
        // Takes the first installment in list order with something left: rests of 0, 40.00 and
        // 100.00 propose 40.00. When none has any, the search goes on to the ledger.
        for (const InstallmentItemModel& item : plan->installments) {
            if (item.remainingAmount > Money())
                return item.remainingAmount;
        }
    }
    // A ledger with nothing left proposes the item's fee again, one-time or not.
    if (const auto ledger = tenant.ledgerForFeeItem(type, ledgerCurrency);
        ledger && ledger->remainingAmount > Money())
        return ledger->remainingAmount;
    return paymentFee(tenant, type);
}

QString periodTextFor(const TenantAdminModel& tenant, const QString& type,
                      const std::optional<QString>& installmentId, const QDateTime& openedAt)
{
    // For installment 3 due on 5 March 2026 this reads "3. Taksit Tahsilatı (05.03.2026)".
    if (const auto item = paymentInstallment(tenant, installmentId))
        return QString::number(item->installmentNo) + u". Taksit Tahsilatı ("_s
               + console_labels::dueDay(*item) + u')';
    // The date is read in whatever zone openedAt carries, so around midnight that zone decides the
    // month and year in the text.
    const QDate day = openedAt.date();
    const QString year = QString::number(day.year());
    const QString month = u"%1"_s.arg(day.month(), 2, 10, QChar(u'0'));
    if (type == kSetupFee)
        return u"Proje Kurulum & Lisans Bedeli"_s;
    if (type == kOtherServices)
        return paymentConfig(tenant).otherServicesDescription.value_or(
            u"Diğer Tek Seferlik Hizmetler"_s);
    if (type == kAnnualMaintenance)
        return year + u" Yıllık Bakım & Sunucu"_s;
    if (type == kWhiteLabelMonthly)
        return month + u'.' + year + u" White-Label Aylık Abonelik"_s;
    // Opened in March 2026, a yearly cycle gives "2026–2027 yıllık abonelik"; other cycles give
    // "03.2026 aylık abonelik".
    if (tenant.billingCycle == BillingCycle::Yearly)
        return year + u"–"_s + QString::number(day.year() + 1) + u" yıllık abonelik"_s;
    return month + u'.' + year + u" aylık abonelik"_s;
}

ManualPaymentLimit limitFor(const TenantAdminModel& tenant, const QString& type,
                            const std::optional<QString>& installmentId,
                            const std::optional<SaleCurrency>& ledgerCurrency)
{
    // Stricter than defaultAmountFor: the installment counts only if it is in the active plan of
    // this type and currency. Any other id falls through to the ledger.
    if (installmentId) {
        if (const auto plan = tenant.activePlanForFeeItem(type, ledgerCurrency)) {
            for (const InstallmentItemModel& item : plan->installments) {
                // A settled installment ends the search with an unbounded 0, so the ledger's rest
                // is not used in its place.
                if (item.id == installmentId)
                    return {item.remainingAmount, item.remainingAmount > Money()};
            }
        }
    }
    // A ledger with nothing left gives a limit of 0, which bounds nothing: a fee item paid in
    // full may still be collected again.
    if (const auto ledger = tenant.ledgerForFeeItem(type, ledgerCurrency)) {
        // A negative rest is raised to 0, so the limit's amount is not negative here.
        const Money rest = std::max(ledger->remainingAmount, Money());
        return {rest, rest > Money()};
    }
    // Reached without a ledger. Passing no installment id still lets defaultAmountFor look at the
    // active plan, so the limit may be the next open installment and not the whole fee.
    const Money fee = defaultAmountFor(tenant, type, std::nullopt, ledgerCurrency);
    return {fee, fee > Money()};
}

Money planPrincipal(const TenantAdminModel& tenant, const QString& type,
                    const std::optional<SaleCurrency>& ledgerCurrency)
{
    // Only a positive rest is used; a settled ledger falls back to the full fee, as in
    // defaultAmountFor.
    if (const auto ledger = tenant.ledgerForFeeItem(type, ledgerCurrency);
        ledger && ledger->remainingAmount > Money())
        return ledger->remainingAmount;
    if (type == kSetupFee)
        return tenant.totalSetupFeeTl;
    if (type == kOtherServices)
        return paymentConfig(tenant).otherServicesFeeTl;
    if (type == kAnnualMaintenance)
        return tenant.annualMaintenanceFeeTl;
    // The recurring types have no fee to spread, so without an open ledger they give 0, where
    // paymentFee would return their monthly fee or calculated total.
    return Money();
}

std::optional<QString> amountError(Money amount, const ManualPaymentLimit& limit,
                                   SaleCurrency currency)
{
    if (amount <= Money())
        return u"Geçerli bir tutar girin"_s;
    // One kuruş over is tolerated: against a limit of 100.00, 100.01 passes and 100.02 is refused.
    if (limit.bounded && limit.amount > Money() && amount.kurus() - limit.amount.kurus() >= 2)
        return u"Kalan borçtan ("_s + currency_amounts::amountText(limit.amount, currency)
               + u") fazla tahsilat yapılamaz"_s;
    return std::nullopt;
}

std::optional<Money> partialRest(Money amount, const ManualPaymentLimit& limit)
{
    // Goes by the limit's amount and does not look at bounded. Paying 40.00 of 100.00 leaves
    // 60.00; paying the exact limit or more leaves none.
    if (amount <= Money() || limit.amount <= Money() || limit.amount <= amount)
        return std::nullopt;
    return Money::fromKurus(limit.amount.kurus() - amount.kurus());
}

QDate firstDueDate(const QDate& today)
{
    // Adding a month to the date itself would clip 31 January to the end of February. Starting
    // from the first of the month lets the surplus days roll on instead.
    return QDate(today.year(), today.month(), 1).addMonths(1).addDays(today.day() - 1);
}

QString formatDateIso(const QDate& date)
{
    // Each arg call fills the lowest marker still open, so year, month and day have to stay in
    // this order.
    return u"%1-%2-%3"_s.arg(date.year(), 4, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'));
}

} // namespace velmora::manual_payment_rules
