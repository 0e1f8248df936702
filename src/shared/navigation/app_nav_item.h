#pragma once

#include <optional>
#include <QString>

namespace velmora {

// One destination of a workspace frame. Each shell keeps a constant list of them in index order.
struct AppNavItem {
    QString label;
    QString icon;                   // a Material icon name, e.g. "dashboard"
    std::optional<QString> section; // the title of the group the destination belongs to
};

} // namespace velmora
