/*
 * Listens to the session state and writes the derived company into the shared tenant state. Even
 * the stateChanged that only marks loading triggers a derivation, from the session kept meanwhile.
 * derive() depends on nothing but its argument.
 */
#include "features/auth/domain/active_tenant_controller.h"

#include "core/state/tenant_id_state.h"
#include "features/auth/domain/auth_controller.h"

namespace velmora {

ActiveTenantController::ActiveTenantController(AuthController& auth, TenantIdState& activeTenant,
                                               QObject* parent)
    : QObject(parent)
    , m_auth(auth)
    , m_activeTenant(activeTenant)
{
    connect(&m_auth, &AuthController::stateChanged, this, [this] {
        const auto& session = m_auth.session();
        m_activeTenant.set(derive(session ? &session->user : nullptr));
    });
}

std::optional<QString> ActiveTenantController::derive(const User* user)
{
    if (!user || user->isSuperadmin)
        return std::nullopt;
    // Holds the first management membership while the rest are checked: TENANT a with a membership
    // of another type gives a, and a further TENANT c makes the result none.
    std::optional<QString> found;
    for (const auto& membership : user->memberships) {
        if (!membership.isManagement())
            continue;
        if (found)
            return std::nullopt; // several management companies: the user picks one
        found = membership.tenantId;
    }
    return found;
}

} // namespace velmora

#include "moc_active_tenant_controller.cpp"
