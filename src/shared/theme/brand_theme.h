#pragma once

#include "shared/theme/stock_widget_styler.h"
#include "shared/theme/theme_mode_controller.h"
#include "shared/theme/velmora_tokens.h"

#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

namespace velmora {

// The complete theme of one brightness, mapped onto Qt: a palette, the application font and a
// thin style sheet for each kind of stock widget (buttons, inputs, menus, tool tips, scroll bars).
struct BrandTheme {
    const VelmoraTokens* tokens;
    QColor surface; // cards, dialogs, menus
    QColor canvas;  // the scheme's surface behind pages
    QColor menuOutline;
    QColor error;
    QColor onPrimary;
    QPalette palette;
    QFont font;
    StockWidgetSheets stockSheets;
};

inline constexpr QStringView kBrandFontFamily = u"VelmoraRoboto";

// The house menu entry: its padding and the corner of its highlight (the menu sheet and the
// entries that draw themselves share them).
inline constexpr int kMenuItemPaddingY = 9;
inline constexpr int kMenuItemPaddingX = 18;
inline constexpr int kMenuItemRadius = 10;

BrandTheme buildBrandTheme(ThemeMode mode);

// Applies the theme to the whole application. The tokens take effect at once (widgets repaint on
// the palette change).
void applyBrandTheme(QApplication& application, const BrandTheme& theme);

} // namespace velmora
