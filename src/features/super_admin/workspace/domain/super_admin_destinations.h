#pragma once

#include "shared/navigation/workspace_destination.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QString>

namespace velmora {

// The six destinations of the platform administrators' console.
class SuperAdminDestinations final {
public:
    enum Index : int {
        Overview = 0,
        TenantCompanies = 1,
        FoundingTeam = 2,
        BrandedInstallations = 3,
        SystemHealth = 4,
        AuditLogs = 5,
    };
    static constexpr int kCount = 6;
    static constexpr QStringView kSubtitle = u"Velmora sistem yöneticisi";

    using Destination = WorkspaceDestination;

    // In index order.
    static const QList<Destination>& all();
    static QList<AppNavItem> navItems();
    // The destinations of a narrow window's bottom bar, in this order.
    static QList<int> mobileIndices();
    // The notification action keys the workspace acts on and the destinations they open.
    static const QHash<QString, int>& actionRoutes();
    // The destination a notification action key opens; nothing for keys the console ignores.
    static std::optional<int> forAction(const std::optional<QString>& key);
};

} // namespace velmora
