#include "features/super_admin/overview/domain/platform_overview_figures.h"

#include <cmath>
#include <QStringList>

namespace velmora {

double PlatformOverviewFigures::activeShare() const
{
    return total == 0 ? 0.0 : double(active.size()) / double(total);
}

int PlatformOverviewFigures::activePercent() const
{
    return int(std::lround(activeShare() * 100.0));
}

std::optional<PlatformOverviewFigures>
PlatformOverviewFigures::of(const QList<TenantAdminModel>& tenants)
{
    PlatformOverviewFigures figures;
    figures.total = int(tenants.size());
    for (const auto& tenant : tenants) {
        const bool saas = tenant.serviceType == ServiceType::Saas;
        if (saas)
            ++figures.saasCount;
        else
            ++figures.whiteLabelCount;
        figures.managedUnits += tenant.usedUnits;
        switch (tenant.accessStatus.value()) {
        case TenantAccessStatus::Active:
            figures.active.append(tenant);
            if (saas
                && !currency_amounts::add(figures.activeMonthlySaasValue, tenant.unitPriceCurrency,
                                          tenant.monthlyTotalTl))
                return std::nullopt;
            break;
        case TenantAccessStatus::PaymentPending:
            figures.pending.append(tenant);
            break;
        case TenantAccessStatus::PaymentOverdue:
            figures.overdue.append(tenant);
            break;
        case TenantAccessStatus::ManuallySuspended:
            figures.suspended.append(tenant);
            break;
        }
    }
    figures.attention = figures.overdue + figures.pending + figures.suspended;
    for (const auto& tenant : figures.overdue + figures.pending) {
        if (!currency_amounts::add(figures.attentionAmount, tenant.unitPriceCurrency,
                                   tenant.calculatedTotalTl))
            return std::nullopt;
    }
    return figures;
}

QString overviewAmountText(Money amount, SaleCurrency currency)
{
    QString text = amount.toDisplayText(); // "₺1.234,50", "-₺12,00"
    text.replace(QStringLiteral("₺"), currency.sign());
    return text;
}

QString overviewMoneyText(const CurrencyAmounts& amounts)
{
    QStringList parts;
    for (const SaleCurrency currency : SaleCurrency::values()) {
        for (const auto& entry : amounts) {
            if (entry.first == currency)
                parts.append(overviewAmountText(entry.second, currency));
        }
    }
    return parts.isEmpty() ? Money().toDisplayText() : parts.join(u" + ");
}

} // namespace velmora
