#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

class QWidget;

namespace velmora {

struct BoxShadow {
    QColor color;
    QPointF offset;
    qreal blur = 0;
    qreal spread = 0;
};

// The design tokens of the light and dark theme. Widgets read colours from here, never literals.
struct VelmoraTokens {
    QList<QColor> backgroundColors; // page gradient, top-left to bottom-right
    QList<QColor> blobColors;       // the three background circles
    QList<QColor> glassGradient;    // glass panel fill, top-left to bottom-right
    QColor glassBorder;             // panel borders, input outlines, dividers
    QColor textPrimary;
    QColor textSecondary;
    QColor textMuted;
    QColor accent;
    QColor accentSoft;
    QColor accentFaint;
    QList<BoxShadow> shadows;

    bool isDark() const;
    // The outline of an input or an outlined control at rest: the glass border vanishes on the
    // solid dialogs and the near-white glass of the light theme, so such a boundary is a muted
    // grey at 3:1 or more against what is behind it in both themes.
    QColor inputOutline() const;
    // The page where a text on it reads worst, under the neutral background circle that lies over
    // the content: its darkest colour in the light theme, its lightest in the dark one.
    QColor pageGround() const;
    // The glass where a text on it reads worst: the faintest glass in the light theme, the
    // strongest in the dark one (a panel on a panel lays it again).
    QColor glassLayer() const;
    // The glass panel as painted over the page gradient where a text on it reads worst: the
    // glass layer over the page ground.
    QColor glassGround() const;

    static const VelmoraTokens& light();
    static const VelmoraTokens& dark();
};

// The opaque window colour of the page a widget is shown on: its own or, under a box whose style
// sheet gave it a translucent background, that of the nearest widget with an opaque one.
QColor shownOnWindow(const QWidget* widget);
// The tokens of the theme a widget is shown in (the window colour it is shown on says which);
// light by default.
const VelmoraTokens& velmoraTokens(const QWidget* widget);

// A colour with another opacity, e.g. withOpacity(tokens.accent, 0.28).
QColor withOpacity(QColor color, qreal opacity);
// `overlay` (with its own alpha) laid over an opaque `base`.
QColor blend(const QColor& base, const QColor& overlay);

} // namespace velmora
