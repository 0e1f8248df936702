#pragma once

#include <QPainter>
#include <QRect>

namespace velmora {

// Qt 6.4's raster engine hands every fill of 96 spans or more to its global thread pool and waits
// for the pieces (a span is a run within one row; an edge-smoothed shape makes about three a row).
// For a panel's fills, a thin border or a plain blend, waking the pool's threads costs far more
// than the fill: a restored overview's first frame spent a fifth of its painting there. Strips
// of 24 device rows stay on the painting thread, pixel for pixel the same picture. (A fill heavy
// for every pixel, such as the page background's gradients, gains from the pool.) `paint` draws
// the whole picture; each call sees it clipped to one strip of `area` (in the painter's
// coordinates, which these callers only translate).
template <typename Paint> void paintInStrips(QPainter& painter, const QRect& area, Paint paint)
{
    constexpr int kRowsPerStrip = 24;
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int rows = qMax(1, int(kRowsPerStrip / qMax(1.0, scale)));
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.save();
        painter.setClipRect(
            QRect(area.left(), top, area.width(), qMin(rows, area.bottom() + 1 - top)),
            Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

} // namespace velmora
