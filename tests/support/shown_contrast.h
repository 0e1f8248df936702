#pragma once

#include "shared/theme/readable_ink.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

namespace velmora::testing {

// What a person sees of a text or a glyph, read from the pixels of its window alone: the ground
// (the colour most pixels of its box have: round a label's letters, under a chip's or a tile's
// text, the fill painted there), the ink (the pixel of the box that stands out most from that
// ground: a stroke of a letter) and their contrast (WCAG 2.1).
struct ShownContrast {
    QColor ground;
    QColor ink;
    qreal ratio = 1;
};

// The contrast of `area` of `shot` (window pixels); an empty area reads 1:1.
inline ShownContrast contrastIn(const QImage& shot, const QRect& area)
{
    ShownContrast seen;
    const QRect inside = area & shot.rect();
    if (inside.isEmpty())
        return seen;
    // Near colours are counted together, as a person sees one fill where its pixels differ by a
    // level or two (a gradient, a dither).
    const auto bucket = [](QRgb pixel) {
        return qRgb(qRed(pixel) & 0xF8, qGreen(pixel) & 0xF8, qBlue(pixel) & 0xF8);
    };
    struct Share {
        int count = 0;
        qint64 red = 0, green = 0, blue = 0;
    };
    QHash<QRgb, Share> shares;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            Share& share = shares[bucket(pixel)];
            ++share.count;
            share.red += qRed(pixel);
            share.green += qGreen(pixel);
            share.blue += qBlue(pixel);
        }
    }
    const Share* most = nullptr;
    for (const Share& share : std::as_const(shares)) {
        if (!most || share.count > most->count)
            most = &share;
    }
    seen.ground = QColor(int(most->red / most->count), int(most->green / most->count),
                         int(most->blue / most->count));
    seen.ink = seen.ground;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = QColor::fromRgb(shot.pixel(x, y));
            const qreal ratio = contrastRatio(pixel, seen.ground);
            if (ratio > seen.ratio) {
                seen.ratio = ratio;
                seen.ink = pixel;
            }
        }
    }
    return seen;
}

// Scrolls every scrolling area round `widget` so that a person sees it.
inline void scrollIntoSight(QWidget* widget)
{
    // The areas' ranges as laid out now.
    QCoreApplication::processEvents();
    QWidget* inner = widget;
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(above); area && area->widget()) {
            area->ensureWidgetVisible(inner, 0, 0);
            inner = area;
        }
    }
    QCoreApplication::processEvents();
}

// A picture of the window `widget` is shown in, as it is painted now, at one pixel a point.
inline QImage windowShot(const QWidget* widget)
{
    return widget->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// `part` of `widget` (its whole box by default) as its window shows it: only what the boxes
// round it let be seen.
inline ShownContrast shownContrast(const QWidget* widget, QRect part = {})
{
    const QWidget* window = widget->window();
    if (part.isNull())
        part = widget->rect();
    part &= widget->visibleRegion().boundingRect();
    const QRect inWindow(widget->mapTo(window, part.topLeft()), part.size());
    return contrastIn(windowShot(widget), inWindow);
}

// Whether `widget` shows a filled circle in its square box, read from its window's pixels: the
// corners of the box show what lies round it and the middles of its edges the circle's fill.
inline bool showsFilledCircle(const QWidget* widget)
{
    const QImage shot = windowShot(widget);
    const QRect box(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    const auto at = [&shot](QPoint point) { return QColor::fromRgb(shot.pixel(point)); };
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue())
               <= 6;
    };
    // Beside the box, and just inside the circle's top (clear of the letters in its middle).
    const QColor outside = at(QPoint(box.left() - 1, box.center().y()));
    const QColor fill = at(QPoint(box.center().x(), box.top() + 2));
    if (near(outside, fill))
        return false;
    const QList<QPoint> corners{box.topLeft() + QPoint(1, 1), box.topRight() + QPoint(-1, 1),
                                box.bottomLeft() + QPoint(1, -1),
                                box.bottomRight() + QPoint(-1, -1)};
    for (const QPoint& corner : corners) {
        if (!near(at(corner), outside))
            return false;
    }
    const QList<QPoint> edges{QPoint(box.center().x(), box.bottom() - 2),
                              QPoint(box.left() + 2, box.center().y()),
                              QPoint(box.right() - 2, box.center().y())};
    for (const QPoint& edge : edges) {
        if (!near(at(edge), fill))
            return false;
    }
    return true;
}

} // namespace velmora::testing
