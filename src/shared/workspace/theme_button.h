#pragma once

class QWidget;

namespace velmora {

class FrameIconButton;
class ThemeModeController;

// The theme button of the sidebar and the menu sheet: "Temayı değiştir", showing the dark-mode
// icon in the light theme and the light-mode icon in the dark one; it toggles the theme mode.
FrameIconButton* createThemeButton(ThemeModeController& themeMode, QWidget* parent);

} // namespace velmora
