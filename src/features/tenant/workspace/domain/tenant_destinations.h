#pragma once

#include "shared/navigation/workspace_destination.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QString>

namespace velmora {

// The fifteen destinations of the management-company workspace, all always listed.
class TenantDestinations final {
public:
    enum Index : int {
        Overview = 0,
        PropertyHub = 1,
        SecurityServices = 2,
        CleaningServices = 3,
        Personnel = 4,
        OfficeExpenses = 5,
        Communication = 6,
        Announcements = 7,
        ServiceRequests = 8,
        BankAccounts = 9,
        ReportCenter = 10,
        SupportTools = 11,
        Finance = 12,
        TenantRoles = 13,
        TeamAccounts = 14,
    };
    static constexpr int kCount = 15;

    using Destination = WorkspaceDestination;

    // In index order.
    static const QList<Destination>& all();
    static QList<AppNavItem> navItems();
    // The destinations of a narrow window's bottom bar, in this order.
    static QList<int> mobileIndices();
    // The notification action keys the workspace acts on and the destinations they open.
    static const QHash<QString, int>& actionRoutes();
    // The destination a notification action key opens; nothing for keys the workspace ignores.
    static std::optional<int> forAction(const std::optional<QString>& key);
};

} // namespace velmora
