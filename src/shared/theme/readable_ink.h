#pragma once

#include <QColor>

namespace velmora {

// The least contrast a text keeps against what is painted behind it.
inline constexpr qreal kReadableContrast = 4.5;
// The least contrast an outline or a dividing line keeps against what is behind it.
inline constexpr qreal kOutlineContrast = 3.0;
// The least contrast an icon keeps against what is behind it (a graphic, not a text).
inline constexpr qreal kIconContrast = 3.0;

// The relative luminance of an opaque colour (WCAG 2.1), from 0 for black to 1 for white.
qreal relativeLuminance(const QColor& color);
// The contrast ratio of two opaque colours (WCAG 2.1), from 1 to 21.
qreal contrastRatio(const QColor& a, const QColor& b);
// `color` at `opacity` as it ends up painted over the opaque `page`.
QColor paintedTint(const QColor& color, qreal opacity, const QColor& page);
// A text colour for `tone` on `background`: the tone itself when it reads at 4.5:1 there,
// otherwise the tone taken towards black or white (whichever stands out more) just far enough,
// so the text keeps the tone's hue as long as it can. `least` asks another contrast (an outline's).
QColor readableInk(const QColor& tone, const QColor& background, qreal least = kReadableContrast);

// The ink of everything drawn on a filled control (a filled button's label and icon, an icon
// button's glyph, a chosen segment): white where it reads at 4.5:1 on the fill, else black.
QColor filledInk(const QColor& fill);

// How a filled control's fill answers the pointer and the keyboard.
enum class FillState { Rest, Lit, Pressed };
// `fill` in `state`: lit (hovered or focused) a little further from its ink, pressed further
// still, so its ink never reads worse than at rest.
QColor filledStateFill(const QColor& fill, FillState state);

} // namespace velmora
