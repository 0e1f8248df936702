/*
 * Works out a user's rights from one input record. The constructor looks up the management
 * membership in the active company once, and the permission, role line, report and role checks
 * read that stored result. Office expenses take another path: they search the memberships again
 * for the shown company, which in preview is the previewed one and can differ from the active one.
 */
#include "features/tenant/workspace/domain/tenant_workspace_access.h"

#include "features/tenant/workspace/domain/tenant_destinations.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora {

// m_input has to stay declared before m_membership: members are initialised in declaration order,
// and the lookup reads the input after it has been moved in.
TenantWorkspaceAccess::TenantWorkspaceAccess(Input input)
    : m_input(std::move(input))
    , m_membership(findMembership(m_input.memberships, m_input.activeCompany))
{
}

std::optional<QString>
TenantWorkspaceAccess::shownCompany(bool isPreview, const std::optional<QString>& previewedCompany,
                                    const std::optional<QString>& activeCompany)
{
    // In preview with nothing previewed the result is none even when a company is active; the
    // active one is not a fallback.
    const std::optional<QString>& shown = isPreview ? previewedCompany : activeCompany;
    if (!shown || shown->isEmpty())
        return std::nullopt;
    return shown;
}

std::optional<TenantMembership>
TenantWorkspaceAccess::findMembership(const QList<TenantMembership>& memberships,
                                      const std::optional<QString>& activeCompany)
{
    if (!activeCompany || activeCompany->isEmpty())
        return std::nullopt;
    // A membership of another kind is passed over even when its company matches, so a resident
    // entry earlier in the list doesn't hide the management entry after it.
    const auto it = std::find_if(
        memberships.cbegin(), memberships.cend(), [&](const TenantMembership& membership) {
            return membership.isManagement() && membership.tenantId == *activeCompany;
        });
    if (it == memberships.cend())
        return std::nullopt;
    return *it;
}

std::optional<QString> TenantWorkspaceAccess::shownCompany() const
{
    return shownCompany(m_input.isPreview, m_input.previewedCompany, m_input.activeCompany);
}

QSet<QString> TenantWorkspaceAccess::permissions() const
{
    if (!m_membership)
        return {};
    return QSet<QString>(m_membership->permissions.cbegin(), m_membership->permissions.cend());
}

bool TenantWorkspaceAccess::hasPermission(QStringView permission) const
{
    return m_membership && m_membership->permissions.contains(permission);
}

bool TenantWorkspaceAccess::fullAccess() const
{
    return m_input.isPreview || m_input.isSuperadmin || (m_membership && m_membership->isOwner);
}

QString TenantWorkspaceAccess::roleLine() const
{
    if (m_input.isPreview)
        return u"Velmora sistem yönetimi · şirket görünümü"_s;
    if (m_membership && m_membership->isOwner)
        return u"Firma sahibi"_s;
    // A role name made of blanks counts as missing; a usable one is returned untrimmed.
    if (m_membership && m_membership->tenantRoleName
        && !m_membership->tenantRoleName->trimmed().isEmpty())
        return *m_membership->tenantRoleName;
    return u"Yönetim ekibi üyesi"_s;
}

bool TenantWorkspaceAccess::canManageOfficeExpenses() const
{
    if (m_input.isSuperadmin)
        return true;
    // Decided on the shown company, not by preview. Only management memberships count: a
    // resident who owns a unit must not gain the company's office operations.
    const std::optional<QString> company = shownCompany();
    if (!company)
        return false;
    // Looks through the matching memberships until one grants the right, not just at the first.
    // With company A active and B previewed, this checks B while m_membership describes A.
    return std::any_of(
        m_input.memberships.cbegin(), m_input.memberships.cend(),
        [&](const TenantMembership& membership) {
            return membership.isManagement() && membership.tenantId == *company
                   && (membership.isOwner
                       || membership.permissions.contains(kPermissionCompanyOperations));
        });
}

bool TenantWorkspaceAccess::canManageReports() const
{
    return fullAccess() || hasPermission(kPermissionReports);
}

bool TenantWorkspaceAccess::canManageRolesAndTeam() const
{
    return fullAccess() || hasPermission(kPermissionTenantRoles);
}

// An empty result means the page has no gate, which differs from false, a gate that refused.
std::optional<bool> TenantWorkspaceAccess::canManage(int destination) const
{
    switch (destination) {
    case TenantDestinations::OfficeExpenses:
        return canManageOfficeExpenses();
    case TenantDestinations::ReportCenter:
        return canManageReports();
    case TenantDestinations::TenantRoles:
    case TenantDestinations::TeamAccounts:
        return canManageRolesAndTeam();
    default:
        return std::nullopt;
    }
}

} // namespace velmora
