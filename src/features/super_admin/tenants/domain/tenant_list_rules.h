#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

// What the tenant list is narrowed to: the service tab ("ALL", "SAAS", "WHITE_LABEL"), the
// search text (trimmed) and the status filter ("ALL", "ACTIVE", "SAAS_MONTHLY_DUE",
// "SAAS_YEARLY_DUE", "WL_ANNUAL_DUE", "LOCKED", "PENDING").
struct TenantListFilter {
    QString serviceTab = QStringLiteral("ALL");
    QString searchQuery;
    QString statusFilter = QStringLiteral("ALL");

    friend bool operator==(const TenantListFilter&, const TenantListFilter&) = default;
};

// The figures over the whole list, whatever the filter.
struct TenantListFigures {
    int whiteLabelCount = 0;
    int saasCount = 0;
    qint64 saasUsedUnits = 0;
    qint64 saasQuota = 0;
    // Used over quota of the SaaS companies in whole percent, at most kQuotaPercentCap; 0 below
    // a quota of 1.
    int quotaPercent = 0;
    static constexpr int kQuotaPercentCap = 9999;
    int saasNearQuota = 0; // SaaS companies at 80 % of their quota or more
    int saasMonthlyDue = 0;
    int saasYearlyDue = 0;
    int whiteLabelAnnualDue = 0;

    static TenantListFigures of(const QList<TenantAdminModel>& tenants, const QDateTime& now);
};

namespace tenant_list_rules {

// Whether `tenant` passes the tab, the search and the status filter. The search compares in lower
// case, except the owner's phone number, which must hold the text as typed.
bool passes(const TenantAdminModel& tenant, const TenantListFilter& filter, const QDateTime& now);
// The positions in `tenants` of those that pass, in order: a long list is shown through them
// rather than through a copy of its records.
QList<qsizetype> passingPositions(const QList<TenantAdminModel>& tenants,
                                  const TenantListFilter& filter, const QDateTime& now);

// A company's used share of its quota, capped at 1; 0 without a quota.
double quotaRatio(const TenantAdminModel& tenant);

// The card's renewal text: "İlk ödeme bekleniyor", "3 Gün Gecikti", "5 Gün Kaldı".
QString renewalText(const TenantAdminModel& tenant, const QDateTime& now);
// How a renewal reads: overdue, due soon or in good time.
enum class RenewalTone { Overdue, DueSoon, Fine };
RenewalTone renewalTone(const TenantAdminModel& tenant, const QDateTime& now);

// Whether the owner still has a temporary password to change.
bool ownerPasswordOutstanding(const OwnerSummaryModel& owner);

} // namespace tenant_list_rules

} // namespace velmora
