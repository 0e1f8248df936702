#pragma once

#include "features/super_admin/tenants/data/currency_amounts.h"
#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include <optional>
#include <QList>

namespace velmora {

// The console overview's figures, worked out from the list of every company in its order.
// Amounts stay per currency: lira, dollars and euros are never added together. Companies are
// counted and pointed at by their position in the list, never copied: the list may hold ten
// thousand of them.
struct PlatformOverviewFigures {
    int total = 0;
    int saasCount = 0;
    int whiteLabelCount = 0;
    int activeCount = 0;
    int pendingCount = 0;
    int overdueCount = 0;
    int suspendedCount = 0;
    qint64 managedUnits = 0;
    // Monthly totals of the companies both active and SaaS, per their unit price's currency.
    CurrencyAmounts activeMonthlySaasValue;
    // The positions in the list of the overdue companies, then the pending, then the suspended.
    QList<qsizetype> attention;
    // Period totals of the pending and overdue companies (the suspended ones are not added).
    CurrencyAmounts attentionAmount;

    // Active companies out of all, 0 without any.
    double activeShare() const;
    // The share in whole percent, rounded half away from zero.
    int activePercent() const;

    // None when a total would pass Money's bound: the overview cannot show such a list.
    static std::optional<PlatformOverviewFigures> of(const QList<TenantAdminModel>& tenants);
};

// Amounts per currency as the overview writes them: "₺12.960,00 + $1.200,00", lira first; none
// is "₺0,00".
QString overviewMoneyText(const CurrencyAmounts& amounts);
// One amount the same way, with its currency's sign: "$1.200,00", "-€5,00".
QString overviewAmountText(Money amount, SaleCurrency currency);

} // namespace velmora
