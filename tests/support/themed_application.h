#pragma once

#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"

#include <QApplication>

namespace velmora::testing {

// Prepares the test application as the real one starts: the shipped fonts and the brand theme.
inline void applyThemeForTest(ThemeMode mode = ThemeMode::Light)
{
    registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"));
    applyBrandTheme(*qApp, buildBrandTheme(mode));
}

} // namespace velmora::testing
