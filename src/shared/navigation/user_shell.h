#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The workspaces a user may enter, in order of precedence.
enum class UserShell { SuperAdmin, Tenant, Resident };

QString userShellWire(UserShell shell);
// Case-insensitive; any other text fails with DecodeError "Unknown user shell: <text as received>".
UserShell userShellFromString(const QString& text);

} // namespace velmora
