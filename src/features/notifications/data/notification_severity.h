#pragma once

#include <optional>
#include <QString>

namespace velmora {

// How much an inbox entry matters, from least to most.
enum class NotificationSeverity { Info, Success, Warning, Critical };

// "SUCCESS", "WARNING" and "CRITICAL" name their severity; anything else, none included, is info.
NotificationSeverity notificationSeverityFromWire(const std::optional<QString>& wire);

} // namespace velmora
