/*
 * Reads the theme mode once at construction, then flips, announces and stores it on each toggle.
 */
#include "shared/theme/theme_mode_controller.h"

#include "core/platform/preferences.h"

namespace velmora {

ThemeModeController::ThemeModeController(Preferences& preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // Only "dark" selects dark; any other stored text, or none, is light.
    const auto stored = m_preferences.value(kPreferenceKey.toString());
    // Set directly rather than through setMode(), so the starting mode emits no signal and has to
    // be read from mode().
    m_mode = stored == QStringLiteral("dark") ? ThemeMode::Dark : ThemeMode::Light;
}

void ThemeModeController::toggle()
{
    // This flips m_mode and emits modeChanged before the new text is stored, so a directly
    // connected slot still finds the old preference.
    setMode(m_mode == ThemeMode::Dark ? ThemeMode::Light : ThemeMode::Dark);
    m_preferences.setValue(kPreferenceKey.toString(), m_mode == ThemeMode::Dark
                                                          ? QStringLiteral("dark")
                                                          : QStringLiteral("light"));
}

void ThemeModeController::setMode(ThemeMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged(mode);
}

} // namespace velmora

#include "moc_theme_mode_controller.cpp"
