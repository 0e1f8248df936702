#pragma once

#include "features/auth/domain/tenant_membership.h"

#include <optional>
#include <QList>
#include <QSet>
#include <QString>

namespace velmora {

// Who the signed-in user is in the management workspace and what they may do there, derived
// afresh on every build from the user, the preview flag and the active and previewed company.
class TenantWorkspaceAccess final {
public:
    static constexpr QStringView kPermissionCompanyOperations = u"company_operations.manage";
    static constexpr QStringView kPermissionReports = u"reports.manage";
    static constexpr QStringView kPermissionTenantRoles = u"tenant_roles.manage";

    struct Input {
        bool isPreview = false;
        bool isSuperadmin = false;
        QList<TenantMembership> memberships;
        std::optional<QString> activeCompany;
        std::optional<QString> previewedCompany;
        QString userName = {}; // the user's full name
    };

    explicit TenantWorkspaceAccess(Input input);

    // The company the workspace shows: the previewed one in preview, else the active one. An
    // empty identity counts as none, so no page is built for it.
    static std::optional<QString> shownCompany(bool isPreview,
                                               const std::optional<QString>& previewedCompany,
                                               const std::optional<QString>& activeCompany);
    // The first management membership in `activeCompany`; none without an active company.
    static std::optional<TenantMembership>
    findMembership(const QList<TenantMembership>& memberships,
                   const std::optional<QString>& activeCompany);

    std::optional<QString> shownCompany() const;
    const QString& userName() const { return m_input.userName; }
    const std::optional<TenantMembership>& membership() const { return m_membership; }
    // The membership's permissions; empty without one.
    QSet<QString> permissions() const;
    bool hasPermission(QStringView permission) const;
    // Preview, platform super-admin, or owner through the management membership in the active
    // company.
    bool fullAccess() const;
    // The line under the user's name in the frame.
    QString roleLine() const;

    bool canManageOfficeExpenses() const;
    bool canManageReports() const;
    bool canManageRolesAndTeam() const;
    // The management flag handed to a destination's page; nothing for pages without a gate.
    std::optional<bool> canManage(int destination) const;

private:
    Input m_input;
    std::optional<TenantMembership> m_membership;
};

} // namespace velmora
