/*
 * Maps session state and portal to a screen, and tells whether two screens can share one page.
 */
#include "app/root_screen.h"

#include "features/auth/domain/auth_controller.h"

namespace velmora {

RootScreen chooseRootScreen(const AuthController& auth, const std::optional<LoginPortal>& portal)
{
    using Kind = RootScreen::Kind;
    // Tested first, since a missing session means signed out only once there is a value.
    if (!auth.hasValue())
        return {Kind::Splash, std::nullopt, false, {}};
    if (!auth.session()) {
        if (!portal)
            return {Kind::PortalGate, std::nullopt, false, {}};
        return {Kind::Login, portal, auth.hasFailed(), {}};
    }
    const User& user = auth.session()->user;
    return {user.mustChangePassword ? Kind::Activation : Kind::Dashboard, std::nullopt, false,
            user.id};
}

bool showsOnSamePage(const RootScreen& shown, const RootScreen& next)
{
    // Evens out the message flag, so a differing kind, portal or user still needs a new page.
    RootScreen sameMessage = shown;
    sameMessage.restoreFailed = next.restoreFailed;
    return sameMessage == next;
}

} // namespace velmora
