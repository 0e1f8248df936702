#pragma once

#include "shared/theme/readable_ink.h"

#include <algorithm>
#include <cmath>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QtGlobal>

namespace velmora::testing {

// `ink` is `tone` as a text: the same hue (a grey stays grey) and 4.5:1 on `ground`.
inline bool keepsHueAndReads(const QColor& ink, const QColor& tone, const QColor& ground)
{
    const bool grey = tone.hslSaturation() < 10;
    const int gap = std::abs(ink.hslHue() - tone.hslHue());
    const bool hue = grey ? ink.hslSaturation() < 10 : std::min(gap, 360 - gap) <= 4;
    if (!hue || contrastRatio(ink, ground) < kReadableContrast)
        qWarning("%s for %s on %s", qPrintable(ink.name()), qPrintable(tone.name()),
                 qPrintable(ground.name()));
    return hue && contrastRatio(ink, ground) >= kReadableContrast;
}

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
