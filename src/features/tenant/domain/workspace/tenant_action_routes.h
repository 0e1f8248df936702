#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The destination of the management workspace that a notification action key opens; nothing for
// a key the workspace does not act on.
std::optional<int> tenantDestinationForAction(const std::optional<QString>& key);

} // namespace velmora
