#pragma once

#include "features/auth/domain/login_portal.h"

#include <optional>
#include <QString>

namespace velmora {

class AuthController;

// Which screen fills the window, decided from the session state and the chosen portal alone.
struct RootScreen {
    enum class Kind { Splash, PortalGate, Login, Activation, Dashboard };

    Kind kind = Kind::Splash;
    std::optional<LoginPortal> portal; // the login page's portal
    bool restoreFailed = false;        // the login page shows "Kayıtlı oturum kontrol edilemedi."
    QString userId;                    // the session shown by the activation page or dashboard

    bool operator==(const RootScreen&) const = default;
};

// While a sign-in or password change runs, the previous value still decides the screen; only
// the very first restore shows the splash.
RootScreen chooseRootScreen(const AuthController& auth, const std::optional<LoginPortal>& portal);

// Whether the page that shows `shown` shows `next` too: the login page follows the restore message
// in place, so that a failed sign-in after a failed restore keeps what was typed and its message.
bool showsOnSamePage(const RootScreen& shown, const RootScreen& next);

} // namespace velmora
