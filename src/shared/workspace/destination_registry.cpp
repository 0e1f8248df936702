#include "shared/workspace/destination_registry.h"

#include "shared/navigation/action_route_table.h"
#include "shared/workspace/placeholder_panel.h"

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

DestinationEntry placeholderDestination(WorkspaceDestination destination, QString objectName)
{
    auto build = [destination, objectName](const PageContext&) -> DestinationPage {
        auto* page = new PlaceholderPanel(destination.title, destination.nav.icon);
        page->setObjectName(objectName);
        return {page, [] {}};
    };
    return {std::move(destination), std::move(build)};
}

} // namespace velmora
