#pragma once

#include "features/auth/domain/login_portal.h"

#include <optional>
#include <QString>

namespace velmora {

// What the sign-in screens hand the session's repository. Texts are as typed; the repository
// trims addresses and codes, never passwords.

struct SignInCredentials {
    QString email;
    QString password;
};

// A new password set with the code the service sent to the address.
struct PasswordReset {
    QString email;
    QString code;
    QString newPassword;
};

struct PasswordChange {
    QString newPassword;
    std::optional<LoginPortal> portal;
    bool marketingConsent = false;
    bool privacyNoticeAcknowledged = false;
    QString privacyVersion;
    bool termsAccepted = false;
    QString termsVersion;
};

} // namespace velmora
