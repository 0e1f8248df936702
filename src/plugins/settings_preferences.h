#pragma once

#include "core/platform/preferences.h"

#include <QSettings>

namespace velmora {

// Preferences in the platform's settings store (an INI file on Linux, the registry on Windows).
class SettingsPreferences final : public Preferences {
public:
    SettingsPreferences();

    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    QSettings m_settings;
};

} // namespace velmora
