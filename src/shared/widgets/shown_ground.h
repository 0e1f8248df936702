#pragma once

#include "shared/theme/readable_ink.h"

#include <functional>
#include <QColor>

class QWidget;

namespace velmora {

struct VelmoraTokens;

// What a widget lays under what it holds (a card's tint, a tinted box's fill), in the theme of
// the tokens it is given: a colour, translucent or not, laid over whatever lies below the widget.
using PaintedFill = std::function<QColor(const VelmoraTokens& tokens)>;

// Tells the texts on `widget` what it paints under them; an empty function for nothing.
void setPaintedFill(QWidget* widget, PaintedFill fill);

// The colour right behind `widget` where a text on it reads worst, in the theme it is shown in:
// the page, then every glass panel and painted fill that holds it (the widget's own included),
// each laid over the one below; a solid panel (a dialog) hides all below it. Glass is taken at
// its faintest in the light theme and its strongest in the dark one, and a panel on a panel adds
// its own glass to the one below.
QColor shownGround(const QWidget* widget);

// `tone` as a text colour on what is painted behind `widget`: the tone where it reads at 4.5:1
// there, else its nearest shade that does (readableInk). `least` asks another contrast (an
// icon's, kIconContrast).
QColor readableOn(const QColor& tone, const QWidget* widget, qreal least = kReadableContrast);
// The same on `fill` (a pill's or a button's own, translucent or not) laid over that ground.
QColor readableOnFill(const QColor& tone, const QColor& fill, const QWidget* widget,
                      qreal least = kReadableContrast);

} // namespace velmora
