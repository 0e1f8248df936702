/*
 * Holds the current theme mode: toggle() switches it through the private setMode(), which emits
 * modeChanged when the value really changes.
 */
#pragma once

#include <QObject>

namespace velmora {

class Preferences;

enum class ThemeMode { Light, Dark };

// The theme mode, kept in the preference "parlune.theme_mode" ("dark" or "light").
class ThemeModeController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThemeModeController)

public:
    static constexpr QStringView kPreferenceKey = u"parlune.theme_mode";

    explicit ThemeModeController(Preferences& preferences, QObject* parent = nullptr);

    ThemeMode mode() const { return m_mode; }
    void toggle();

signals:
    void modeChanged(velmora::ThemeMode mode);

private:
    void setMode(ThemeMode mode);

    // Held by reference and not owned: it must outlive the controller, since toggle() writes to
    // it.
    Preferences& m_preferences;
    ThemeMode m_mode = ThemeMode::Light;
};

} // namespace velmora
