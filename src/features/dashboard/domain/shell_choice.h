#pragma once

#include "features/auth/domain/user.h"

#include <optional>
#include <QString>

namespace velmora {

// The workspace the dashboard builds for a user: the user's primary shell, or, for a user with
// none of the three shells, a failure held as a value for the dashboard to show.
class ShellChoice final {
public:
    static ShellChoice forUser(const User& user) { return ShellChoice(user.primaryShell()); }

    bool ok() const { return m_shell.has_value(); }
    // The chosen shell; nothing when the choice failed.
    std::optional<UserShell> shell() const { return m_shell; }
    // "User has no active shell membership" when the choice failed, else empty.
    QString failure() const { return ok() ? QString() : User::kNoShellMessage.toString(); }

private:
    explicit ShellChoice(std::optional<UserShell> shell)
        : m_shell(shell)
    {
    }

    std::optional<UserShell> m_shell;
};

} // namespace velmora
