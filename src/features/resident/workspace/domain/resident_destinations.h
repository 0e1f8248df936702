#pragma once

#include "shared/navigation/workspace_destination.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QString>

namespace velmora {

// The six destinations of the resident portal.
class ResidentDestinations final {
public:
    enum Index : int {
        Overview = 0,
        Statement = 1,
        Payments = 2,
        Announcements = 3,
        Requests = 4,
        BuildingInfo = 5,
    };
    static constexpr int kCount = 6;
    static constexpr QStringView kSubtitle = u"Sakin portalı";

    using Destination = WorkspaceDestination;

    // In index order.
    static const QList<Destination>& all();
    static QList<AppNavItem> navItems();
    // The destinations of a narrow window's bottom bar, in this order.
    static QList<int> mobileIndices();
    // The notification action keys the workspace acts on and the destinations they open.
    static const QHash<QString, int>& actionRoutes();
    // The destination a notification action key opens; nothing for keys the portal ignores.
    static std::optional<int> forAction(const std::optional<QString>& key);
};

} // namespace velmora
