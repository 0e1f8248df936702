#pragma once

#include "shared/navigation/app_nav_item.h"

#include <QList>

namespace velmora {

// One entry of a workspace's destination table: how the frame lists it and the title it shows
// while the destination is open.
struct WorkspaceDestination {
    AppNavItem nav;
    QString title;
};

WorkspaceDestination workspaceDestination(QString label, QString icon,
                                          std::optional<QString> section, QString title);
// The frame's entries of a table, in its order.
QList<AppNavItem> navItemsOf(const QList<WorkspaceDestination>& destinations);

} // namespace velmora
