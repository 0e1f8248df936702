#pragma once

#include <optional>
#include <QHash>
#include <QString>

namespace velmora {

// Where a notification action key leads in a shell's route table; nothing for no key or a key
// the table does not know.
template <typename Target>
std::optional<Target> routeForAction(const QHash<QString, Target>& routes,
                                     const std::optional<QString>& key)
{
    if (!key)
        return std::nullopt;
    const auto it = routes.constFind(*key);
    if (it == routes.cend())
        return std::nullopt;
    return *it;
}

} // namespace velmora
