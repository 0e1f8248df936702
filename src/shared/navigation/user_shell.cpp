/*
 * Converts shells to their wire names and back, with userShellWire as the single source of the
 * spelling for both directions.
 */
#include "shared/navigation/user_shell.h"

#include "core/network/http_error.h"

namespace velmora {

QString userShellWire(UserShell shell)
{
    switch (shell) {
    case UserShell::SuperAdmin:
        return QStringLiteral("SUPERADMIN");
    case UserShell::Tenant:
        return QStringLiteral("TENANT");
    case UserShell::Resident:
        // Leaves the switch for the final return, which also answers for a value outside the enum.
        break;
    }
    return QStringLiteral("RESIDENT");
}

UserShell userShellFromString(const QString& text)
{
    const QString upper = text.toUpper();
    for (const auto shell : {UserShell::SuperAdmin, UserShell::Tenant, UserShell::Resident}) {
        if (upper == userShellWire(shell))
            return shell;
    }
    throw DecodeError(u"Unknown user shell: " + text);
}

} // namespace velmora
