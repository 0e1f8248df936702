/*
 * Boils the company list down to the overview's counts and per-currency sums, and writes those
 * sums as text. One pass sorts the companies by status and adds up the active SaaS value. A second
 * pass, over the collected positions, adds what is owed. A sum that currency_amounts::add refuses
 * ends the work with no figures at all, never with partial ones.
 */
#include "features/super_admin/overview/domain/platform_overview_figures.h"

#include <cmath>
#include <QStringList>

namespace velmora {

double PlatformOverviewFigures::activeShare() const
{
    // Without companies, 0.0 / 0.0 would be NaN, which activePercent() could not round to a
    // meaningful number.
    return total == 0 ? 0.0 : double(activeCount) / double(total);
}

int PlatformOverviewFigures::activePercent() const
{
    // One active company of eight gives 12.5 and so 13; two of three give 66.67 and so 67.
    return int(std::lround(activeShare() * 100.0));
}

std::optional<PlatformOverviewFigures>
PlatformOverviewFigures::of(const QList<TenantAdminModel>& tenants)
{
    PlatformOverviewFigures figures;
    figures.total = int(tenants.size());
    QList<qsizetype> pending;
    QList<qsizetype> suspended;
    for (qsizetype position = 0; position < tenants.size(); ++position) {
        const TenantAdminModel& tenant = tenants.at(position);
        const bool saas = tenant.serviceType == ServiceType::Saas;
        if (saas)
            ++figures.saasCount;
        else
            ++figures.whiteLabelCount;
        figures.managedUnits += tenant.usedUnits;
        switch (tenant.accessStatus.value()) {
        case TenantAccessStatus::Active:
            ++figures.activeCount;
            if (saas
                && !currency_amounts::add(figures.activeMonthlySaasValue, tenant.unitPriceCurrency,
                                          tenant.monthlyTotalTl))
                return std::nullopt;
            break;
        case TenantAccessStatus::PaymentPending:
            pending.append(position);
            break;
        case TenantAccessStatus::PaymentOverdue:
            figures.attention.append(position); // the overdue lead
            break;
        case TenantAccessStatus::ManuallySuspended:
            suspended.append(position);
            break;
        }
    }
    // The count is right only here, while attention still holds nothing but the overdue positions;
    // the pending join it below.
    figures.overdueCount = int(figures.attention.size());
    figures.pendingCount = int(pending.size());
    figures.suspendedCount = int(suspended.size());
    figures.attention += pending;
    // Only what is owed is added: the overdue and the pending, not the suspended.
    for (qsizetype position : std::as_const(figures.attention)) {
        const TenantAdminModel& tenant = tenants.at(position);
        if (!currency_amounts::add(figures.attentionAmount, tenant.unitPriceCurrency,
                                   tenant.calculatedTotalTl))
            return std::nullopt;
    }
    // Joined after the sum, so the suspended are listed last without their amounts being counted.
    figures.attention += suspended;
    return figures;
}

QString overviewAmountText(Money amount, SaleCurrency currency)
{
    QString text = amount.toDisplayText(); // "₺1.234,50", "-₺12,00"
    // Only the sign is swapped, so a minus stays in front: "-₺12,00" in euros becomes "-€12,00".
    text.replace(QStringLiteral("₺"), currency.sign());
    return text;
}

QString overviewMoneyText(const CurrencyAmounts& amounts)
{
    QStringList parts;
    // The outer loop runs over the currencies, so the parts follow the order of
    // SaleCurrency::values(), whatever order the amounts were added in.
    for (const SaleCurrency currency : SaleCurrency::values()) {
        for (const auto& entry : amounts) {
            if (entry.first == currency)
                parts.append(overviewAmountText(entry.second, currency));
        }
    }
    return parts.isEmpty() ? Money().toDisplayText() : parts.join(u" + ");
}

} // namespace velmora
