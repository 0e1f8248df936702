#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The pages of the resident portal and of the platform console that notification action keys
// open. (The management workspace's own table lives with its destinations.)
enum class ResidentActionTarget { Statement, Announcements, Requests };
enum class ConsoleActionTarget { SystemHealth };

// Nothing for a key the shell does not act on.
std::optional<ResidentActionTarget> residentTargetForAction(const std::optional<QString>& key);
std::optional<ConsoleActionTarget> consoleTargetForAction(const std::optional<QString>& key);

} // namespace velmora
