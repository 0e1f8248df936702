#pragma once

#include "features/dashboard/domain/shell_choice.h"

#include <optional>
#include <QString>

namespace velmora {

// Which workspace the dashboard shows, and the switch into the management workspace that follows
// a payment declaration. The dashboard applies the company changes it is told to make to the
// previewed and active company states, and keeps the declaration record itself.
class DashboardShellState final {
public:
    explicit DashboardShellState(const User& user);

    const ShellChoice& primary() const { return m_primary; }
    // The workspace to build; nothing when the user has no workspace at all.
    std::optional<UserShell> shownShell() const;
    // The shell-preview selector is offered while the switch is in force.
    bool offersSelector() const { return m_switchActive; }
    bool holdsRedirect() const { return m_holdsRedirect; }

    // Whether the switch may be handed to the resident portal for this user. The switch shows the
    // management workspace in preview, which passes its permission gates, so it is kept for
    // users who may enter that workspace anyway: management staff and platform administrators.
    bool acceptsDeclarationSwitch() const;
    // A platform super-admin, a user with the management or console shell, or a holder of a
    // management ("TENANT") membership. A plain resident is none of these.
    static bool mayEnterManagement(const User& user);

    struct SwitchOutcome {
        bool applied = false;
        // Set the previewed and then the active company to this (only a non-empty company).
        std::optional<QString> company;
    };
    // The switch after a payment declaration for `declarationCompany`: the management workspace in
    // preview, on the finance centre with the declared payments.
    SwitchOutcome applyDeclarationSwitch(const QString& declarationCompany);

    // The user picked `shell` in the selector. Returns true when the previewed company must be
    // cleared (leaving the management workspace for another one).
    bool selectShell(UserShell shell);

    // What the management workspace is given.
    bool tenantIsPreview() const;
    int tenantInitialIndex() const;
    bool tenantOpensDeclaredPayments() const { return m_holdsRedirect; }

private:
    ShellChoice m_primary;
    bool m_mayEnterManagement = false;
    std::optional<UserShell> m_chosen;
    bool m_switchActive = false;
    bool m_holdsRedirect = false;
};

} // namespace velmora
