/*
 * Derives two read-only answers from what the registry stores: the frame's navigation items, each
 * at its destination's own index, and the index to which an action key routes.
 */
#include "shared/workspace/destination_registry.h"

#include "shared/navigation/action_route_table.h"

namespace velmora {

QList<AppNavItem> DestinationRegistry::navItems() const
{
    QList<AppNavItem> items;
    items.reserve(m_entries.size());
    for (const DestinationEntry& entry : m_entries)
        items.append(entry.destination.nav);
    return items;
}

std::optional<int>
DestinationRegistry::destinationForAction(const std::optional<QString>& key) const
{
    return routeForAction(m_actionRoutes, key);
}

} // namespace velmora
