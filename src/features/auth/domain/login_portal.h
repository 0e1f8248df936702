#pragma once

#include <optional>
#include <QString>

namespace velmora {

// The two sign-in portals.
enum class LoginPortal { Management, Resident };

struct LoginPortalInfo {
    QString wire;
    QString title;
    QString audience;
    QString description;
    QString icon; // Material icon name
};

const LoginPortalInfo& loginPortalInfo(LoginPortal portal);
std::optional<LoginPortal> loginPortalFromWire(const QString& wire);

} // namespace velmora
