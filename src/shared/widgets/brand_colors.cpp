/*
 * Builds both themes once, on the first call, and picks one by the widget's tokens; the returned
 * reference stays valid afterwards.
 */
#include "shared/widgets/brand_colors.h"

namespace velmora {

const BrandTheme& brandTheme(const QWidget* widget)
{
    static const BrandTheme light = buildBrandTheme(ThemeMode::Light);
    static const BrandTheme dark = buildBrandTheme(ThemeMode::Dark);
    return velmoraTokens(widget).isDark() ? dark : light;
}

} // namespace velmora
