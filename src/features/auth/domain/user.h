#pragma once

#include "features/auth/domain/tenant_membership.h"
#include "shared/navigation/user_shell.h"

#include <QList>

namespace velmora {

// The signed-in user, as /users/me describes it.
struct User {
    static constexpr QStringView kNoShellMessage = u"User has no active shell membership";

    QString id;
    QString email;
    QString fullName;
    std::optional<QString> phoneNumber;
    std::optional<bool> isActive;
    std::optional<bool> isVerified;
    bool mustChangePassword = false;
    std::optional<QString> tenantId;
    bool isSuperadmin = false;
    QList<UserShell> shells;
    QList<TenantMembership> memberships;

    // The workspace the user enters: platform administration before management company before
    // resident; nothing when the user has none of the three (see kNoShellMessage).
    std::optional<UserShell> primaryShell() const;

    static User fromJson(const QJsonObject& json);
};

struct AuthSession {
    User user;
};

} // namespace velmora
