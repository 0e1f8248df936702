#pragma once

#include <QColor>

class QWidget;

namespace velmora {

// The least contrast a text keeps against what is painted behind it.
inline constexpr qreal kReadableContrast = 4.5;

// The relative luminance of an opaque colour (WCAG 2.1), from 0 for black to 1 for white.
qreal relativeLuminance(const QColor& color);
// The contrast ratio of two opaque colours (WCAG 2.1), from 1 to 21.
qreal contrastRatio(const QColor& a, const QColor& b);
// `color` at `opacity` as it ends up painted over the opaque `page`.
QColor paintedTint(const QColor& color, qreal opacity, const QColor& page);
// A text colour for `tone` on `background`: the tone itself when it reads at 4.5:1 there,
// otherwise the tone taken towards black or white (whichever stands out more) just far enough,
// so the text keeps the tone's hue as long as it can.
QColor readableInk(const QColor& tone, const QColor& background);
// A text colour for `tone` written straight on the glass of the theme `context` is shown in (the
// panel as painted over the page, where it reads worst): the accent, a debt or a status tone as
// text keeps its hue and reaches 4.5:1 on whatever panel it lies on.
QColor readableOnGlass(const QColor& tone, const QWidget* context);

} // namespace velmora
