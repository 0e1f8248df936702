/*
 * Builds an icon button whose clicks toggle the given controller; no state is kept here.
 */
#include "shared/workspace/theme_button.h"

#include "shared/theme/theme_mode_controller.h"
#include "shared/workspace/frame_icon_button.h"

using namespace Qt::StringLiterals;

namespace velmora {

FrameIconButton* createThemeButton(ThemeModeController& themeMode, QWidget* parent)
{
    auto* button =
        new FrameIconButton(u"Temayı değiştir"_s, u"dark_mode"_s, u"light_mode"_s, parent);
    button->setObjectName(u"themeButton"_s);
    // With the controller as context, the connection ends when it is destroyed, so the captured
    // reference is not used afterwards.
    QObject::connect(button, &FrameIconButton::clicked, &themeMode,
                     [&themeMode] { themeMode.toggle(); });
    return button;
}

} // namespace velmora
