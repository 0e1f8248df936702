#pragma once

#include <optional>
#include <QObject>
#include <QString>

namespace velmora {

class AuthController;
class TenantIdState;
struct User;

// Derives the active company afresh on every change of the session state: the company of the
// user's only management membership, none for a platform super-admin or with several or none.
// A value a screen sets holds until the next change of the session state.
class ActiveTenantController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActiveTenantController)

public:
    ActiveTenantController(AuthController& auth, TenantIdState& activeTenant,
                           QObject* parent = nullptr);

    static std::optional<QString> derive(const User* user);

private:
    AuthController& m_auth;
    TenantIdState& m_activeTenant;
};

} // namespace velmora
