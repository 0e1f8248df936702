#pragma once

#include "shared/kit/readable_ink.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace velmora::testing {

// What a person sees of a text on a picture: the colour right behind it and the colour of the
// text, the pixel of its area that stands out most from that ground (a stroke of a letter).
struct PaintedText {
    QColor fill;
    QColor text;
    qreal contrast = 1;
};

// `fillAt` is a point of the ground just beside the text; both in pixels of `image`.
inline PaintedText measurePaintedText(const QImage& image, QPoint fillAt, const QRect& area)
{
    PaintedText seen;
    seen.fill = image.pixelColor(fillAt);
    seen.text = seen.fill;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const qreal contrast = contrastRatio(pixel, seen.fill);
            if (contrast > seen.contrast) {
                seen.contrast = contrast;
                seen.text = pixel;
            }
        }
    }
    return seen;
}

} // namespace velmora::testing
