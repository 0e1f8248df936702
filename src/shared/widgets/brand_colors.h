#pragma once

#include "shared/theme/brand_theme.h"

class QWidget;

namespace velmora {

// The brand theme (light or dark) a widget is shown in, for the colours that are not design
// tokens: surfaces, the error colour and the colour on the accent.
const BrandTheme& brandTheme(const QWidget* widget);

} // namespace velmora
