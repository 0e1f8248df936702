/*
 * Keeps the chosen portal in memory and mirrors it to the preferences as its wire value, from
 * which the constructor restores it without emitting portalChanged.
 */
#include "features/auth/domain/login_portal_controller.h"

#include "core/platform/preferences.h"

namespace velmora {

LoginPortalController::LoginPortalController(Preferences& preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // Only the two wire values select a portal; anything else leaves none.
    if (const auto stored = m_preferences.value(kPreferenceKey.toString()))
        m_portal = loginPortalFromWire(*stored);
}

void LoginPortalController::select(LoginPortal portal)
{
    // Set before the signal so that slots reading portal() get the new choice; the preference is
    // written only after they have run.
    m_portal = portal;
    emit portalChanged();
    m_preferences.setValue(kPreferenceKey.toString(), loginPortalInfo(portal).wire);
}

void LoginPortalController::clear()
{
    m_portal.reset();
    emit portalChanged();
    m_preferences.remove(kPreferenceKey.toString());
}

} // namespace velmora

#include "moc_login_portal_controller.cpp"
