#pragma once

#include "painted_text.h"
#include "shared/theme/velmora_tokens.h"
#include "themed_application.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace velmora::testing {

// Gives `widget` the palette of a theme, as the application would when that theme is on.
inline void useTheme(QWidget& widget, ThemeMode mode)
{
    widget.setPalette(buildBrandTheme(mode).palette);
}

// The glass of a theme as painted over the page, where a text on it reads worst.
inline QColor glassGroundOf(ThemeMode mode)
{
    return (mode == ThemeMode::Dark ? VelmoraTokens::dark() : VelmoraTokens::light()).glassGround();
}

// The widget painted alone on a transparent canvas, at one device pixel per logical pixel.
inline QImage paintedAlone(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Whether two colours are the same but for rounding in painting.
inline bool closeTo(const QColor& actual, const QColor& expected, int tolerance = 6)
{
    return qAbs(actual.red() - expected.red()) <= tolerance
           && qAbs(actual.green() - expected.green()) <= tolerance
           && qAbs(actual.blue() - expected.blue()) <= tolerance
           && qAbs(actual.alpha() - expected.alpha()) <= tolerance;
}

// Whether some pixel inside `area` of `image` has (about) the opaque colour `expected`.
inline bool containsColour(const QImage& image, const QRect& area, const QColor& expected,
                           int tolerance = 24)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 230 && closeTo(pixel, expected, tolerance))
                return true;
        }
    }
    return false;
}

// The fill and text colours a person sees on `widget` as grabbed; `fillAt` and `textArea` in
// its logical pixels.
inline PaintedText measurePaintedText(QWidget& widget, QPointF fillAt, const QRect& textArea)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = widget.devicePixelRatioF();
    return measurePaintedText(image, QPoint(qRound(fillAt.x() * ratio), qRound(fillAt.y() * ratio)),
                              QRect(qRound(textArea.left() * ratio), qRound(textArea.top() * ratio),
                                    qRound(textArea.width() * ratio),
                                    qRound(textArea.height() * ratio)));
}

} // namespace velmora::testing
