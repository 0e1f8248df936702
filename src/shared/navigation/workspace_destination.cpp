/*
 * Builds destination table entries and extracts their navigation part, leaving the titles behind.
 */
#include "shared/navigation/workspace_destination.h"

namespace velmora {

WorkspaceDestination workspaceDestination(QString label, QString icon,
                                          std::optional<QString> section, QString title)
{
    return {AppNavItem{std::move(label), std::move(icon), std::move(section)}, std::move(title)};
}

// Copies entries one for one, so an index into the result also addresses the same destination in
// the table.
QList<AppNavItem> navItemsOf(const QList<WorkspaceDestination>& destinations)
{
    QList<AppNavItem> items;
    items.reserve(destinations.size());
    for (const WorkspaceDestination& entry : destinations)
        items.append(entry.nav);
    return items;
}

} // namespace velmora
