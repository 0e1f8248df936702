/*
 * Reads and writes preferences as text through one QSettings object, which every method shares.
 */
#include "plugins/settings_preferences.h"

namespace velmora {

SettingsPreferences::SettingsPreferences()
    : m_settings(QStringLiteral("Velmora"), QStringLiteral("Velmora"))
{
}

std::optional<QString> SettingsPreferences::value(const QString& key) const
{
    const QVariant stored = m_settings.value(key);
    // An absent key gives an invalid QVariant, so "never set" stays apart from a stored empty
    // text.
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

void SettingsPreferences::setValue(const QString& key, const QString& value)
{
    m_settings.setValue(key, value);
}

void SettingsPreferences::remove(const QString& key)
{
    m_settings.remove(key);
}

} // namespace velmora
