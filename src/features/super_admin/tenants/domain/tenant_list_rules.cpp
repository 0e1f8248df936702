/*
 * Counts the figures of the tenant list in one pass, filters the list by service, search text and
 * status, and words each tenant's renewal. TenantListFigures::of and passingPositions convert the
 * local time once through inSystemZone and pass it on, whereas passes, renewalText and renewalTone
 * use the moment exactly as given. The figures cover the whole list handed in and do not depend on
 * a filter.
 */
#include "features/super_admin/tenants/domain/tenant_list_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora {

TenantListFigures TenantListFigures::of(const QList<TenantAdminModel>& tenants,
                                        const QDateTime& localNow)
{
    const QDateTime now = TenantAdminModel::inSystemZone(localNow);
    TenantListFigures figures;
    for (const auto& tenant : tenants) {
        // Any service type other than white label is counted as SaaS.
        if (tenant.serviceType == ServiceType::WhiteLabel) {
            ++figures.whiteLabelCount;
        } else {
            ++figures.saasCount;
            figures.saasUsedUnits += tenant.usedUnits;
            figures.saasQuota += tenant.unitQuota;
            // The ratio is 0 without a quota, so such a tenant is not counted as near it; 40 of 50
            // units is 0.8 and is counted.
            if (tenant_list_rules::quotaRatio(tenant) >= 0.8)
                ++figures.saasNearQuota;
        }
        // The due checks are asked of every tenant, whichever branch counted it above.
        figures.saasMonthlyDue += tenant.isSaasMonthlyDueSoon(now) ? 1 : 0;
        figures.saasYearlyDue += tenant.isSaasYearlyDueSoon(now) ? 1 : 0;
        figures.whiteLabelAnnualDue += tenant.isWhiteLabelAnnualDueSoon(now) ? 1 : 0;
    }
    // The percentage is taken over the summed units, not averaged per tenant, so large tenants
    // weigh more. It can pass 100 before the cap: 90 units on a quota of 60 make 150. With no
    // quota at all the field keeps its default.
    if (figures.saasQuota >= 1) {
        // Held to the cap before it becomes an int: millions of units over a quota of one would
        // otherwise wrap.
        const double percent = double(figures.saasUsedUnits) * 100.0 / double(figures.saasQuota);
        figures.quotaPercent =
            int(std::lround(std::clamp(percent, 0.0, double(TenantListFigures::kQuotaPercentCap))));
    }
    return figures;
}

namespace tenant_list_rules {

namespace {

bool tenantListSearchHits(const TenantAdminModel& tenant, const QString& query)
{
    // toLower ignores the locale, so "I" becomes "i" and not the Turkish "ı".
    const QString lower = query.toLower();
    const auto holds = [&lower](const std::optional<QString>& text) {
        return text && text->toLower().contains(lower);
    };
    if (holds(tenant.name) || holds(tenant.customBrandName) || holds(tenant.customDomain))
        return true;
    if (!tenant.owner)
        return false;
    // The phone number is compared with the query as typed, so spaces and a leading plus have to
    // match the stored form.
    return holds(tenant.owner->fullName) || holds(tenant.owner->email)
           || (tenant.owner->phoneNumber && tenant.owner->phoneNumber->contains(query));
}

bool tenantListStatusHits(const TenantAdminModel& tenant, const QString& status,
                          const QDateTime& now)
{
    if (status == u"ACTIVE")
        return tenant.accessStatus == TenantAccessStatus::Active;
    if (status == u"SAAS_MONTHLY_DUE")
        return tenant.isSaasMonthlyDueSoon(now);
    if (status == u"SAAS_YEARLY_DUE")
        return tenant.isSaasYearlyDueSoon(now);
    if (status == u"WL_ANNUAL_DUE")
        return tenant.isWhiteLabelAnnualDueSoon(now);
    // Covers both ways to lose access: suspension by hand and an overdue payment.
    if (status == u"LOCKED")
        return tenant.accessStatus == TenantAccessStatus::ManuallySuspended
               || tenant.accessStatus == TenantAccessStatus::PaymentOverdue;
    if (status == u"PENDING")
        return tenant.accessStatus == TenantAccessStatus::PaymentPending;
    // A status that matches none of the above filters nothing out.
    return true;
}

} // namespace

bool passes(const TenantAdminModel& tenant, const TenantListFilter& filter, const QDateTime& now)
{
    // Only these two tab values narrow the list; any other lets both services through.
    if (filter.serviceTab == u"SAAS" && tenant.serviceType != ServiceType::Saas)
        return false;
    if (filter.serviceTab == u"WHITE_LABEL" && tenant.serviceType != ServiceType::WhiteLabel)
        return false;
    // A search of spaces alone counts as no search.
    const QString query = filter.searchQuery.trimmed();
    if (!query.isEmpty() && !tenantListSearchHits(tenant, query))
        return false;
    return tenantListStatusHits(tenant, filter.statusFilter, now);
}

QList<qsizetype> passingPositions(const QList<TenantAdminModel>& tenants,
                                  const TenantListFilter& filter, const QDateTime& localNow)
{
    // Converted once here, because passes hands its moment unchanged to the due checks.
    const QDateTime now = TenantAdminModel::inSystemZone(localNow);
    QList<qsizetype> shown;
    for (qsizetype position = 0; position < tenants.size(); ++position) {
        if (passes(tenants.at(position), filter, now))
            shown.append(position);
    }
    // These are ascending indexes into the given list, valid only while that list keeps its order
    // and size.
    return shown;
}

double quotaRatio(const TenantAdminModel& tenant)
{
    if (tenant.unitQuota <= 0)
        return 0.0;
    // Capped at full, so 60 units on a quota of 50 give 1.0, not 1.2.
    return std::min(1.0, double(tenant.usedUnits) / double(tenant.unitQuota));
}

QString renewalText(const TenantAdminModel& tenant, const QDateTime& now)
{
    // No day count means no renewal date to count from. Otherwise −3 reads "3 Gün Gecikti" and 0
    // still reads "0 Gün Kaldı".
    const auto days = tenant.daysUntilRenewal(now);
    if (!days)
        return QStringLiteral("İlk ödeme bekleniyor");
    if (*days < 0)
        return QString::number(std::abs(*days)) + QStringLiteral(" Gün Gecikti");
    return QString::number(*days) + QStringLiteral(" Gün Kaldı");
}

RenewalTone renewalTone(const TenantAdminModel& tenant, const QDateTime& now)
{
    // Tested first, so overdue wins should a due-soon check hold as well.
    if (tenant.isRenewalOverdue(now))
        return RenewalTone::Overdue;
    if (tenant.isSaasMonthlyDueSoon(now) || tenant.isSaasYearlyDueSoon(now)
        || tenant.isWhiteLabelAnnualDueSoon(now))
        return RenewalTone::DueSoon;
    return RenewalTone::Fine;
}

bool ownerPasswordOutstanding(const OwnerSummaryModel& owner)
{
    // All three flags have to agree; a changed password or a lifted duty to change it ends the
    // outstanding state.
    return owner.hasTemporaryPassword && !owner.isPasswordChanged && owner.mustChangePassword;
}

} // namespace tenant_list_rules

} // namespace velmora
