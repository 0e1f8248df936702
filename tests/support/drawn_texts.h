#pragma once

#include "shared/theme/readable_ink.h"

#include <optional>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>

namespace velmora::testing {

// One run of text a widget painted, as its painter drew it: whatever drew it (a label, a chip, a
// text button, a delegate, a painted tile), in the coordinates of the window it was read from.
struct DrawnText {
    // The widget whose paint drew it.
    QPointer<QWidget> widget;
    // The characters, where the painter was handed them (a glyph run alone has none).
    QString text;
    QFont font;
    // The colour the glyphs were filled with, the painter's opacity taken into its alpha.
    QColor ink;
    // The glyphs' outlines and their box.
    QPainterPath glyphs;
    QRectF box;
    // What the widget's own painting let it draw: its rectangle, narrowed by any clip its painter
    // set. A text reaching past it is cut.
    QRectF room;
    // The part of the window the widget could paint at all (its ancestors' clips, a scroll area's
    // viewport among them).
    QRegion shown;
    // What of `shown` other widgets lie over (a row's edge chevron): not what a person reads there.
    QRegion covered;

    // Drawn in the icon font: a glyph, not a text.
    bool isIcon() const;
    // How far the glyphs reach past `room` on the left and on the right, in pixels.
    qreal cutWidth() const;
    // How far the glyphs reach past `room` above and below, in pixels: a line of a wrapped text
    // its widget has no height for.
    qreal cutHeight() const;
};

// Every text `root` and its children paint when drawn as they are, recorded by painting them into
// a device that keeps what was drawn instead of pixels. Emoji drawn as pictures are not texts.
QList<DrawnText> recordDrawnTexts(QWidget* root);

// The lines of text `widget` painted when `window` is drawn, top to bottom, each the runs drawn
// beside each other at one height.
QStringList paintedLines(QWidget* window, const QWidget* widget);

// A drawn text read against a picture of the same window, from its pixels alone.
struct TextContrast {
    // What lies right round the glyphs: the colour most of the pixels there have.
    QColor ground;
    // The glyphs' pixel that stands out most from that ground (a letter's stroke).
    QColor ink;
    // The contrast of the two (WCAG 2.1).
    qreal ratio = 1;
};

// `text` as `shot` shows it (`shot` taken of the window `text` was recorded from, at one pixel a
// point); nothing when too little of it is shown to be read.
inline std::optional<TextContrast> measureDrawnText(const QImage& shot, const DrawnText& text)
{
    const QRegion seen = text.shown - text.covered;
    const QRect area = (seen & text.box.toAlignedRect()).boundingRect() & shot.rect();
    if (area.width() < 3 || area.height() < 4)
        return std::nullopt;
    // The glyphs as painted, and a pixel more round them: the ground is read outside that.
    const QRect around = area.adjusted(-3, -3, 3, 3) & shot.rect();
    QImage glyphs(around.size(), QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    QImage margin = glyphs;
    {
        QPainter painter(&glyphs);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-around.topLeft());
        painter.fillPath(text.glyphs, Qt::black);
    }
    {
        QPainter painter(&margin);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-around.topLeft());
        painter.fillPath(text.glyphs, Qt::black);
        painter.strokePath(text.glyphs, QPen(Qt::black, 3));
    }
    const auto bucket = [](QRgb pixel) {
        return qRgb(qRed(pixel) & 0xF8, qGreen(pixel) & 0xF8, qBlue(pixel) & 0xF8);
    };
    struct Share {
        int count = 0;
        qint64 red = 0, green = 0, blue = 0;
    };
    QHash<QRgb, Share> shares;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        const auto* covered = reinterpret_cast<const QRgb*>(margin.constScanLine(y - around.top()));
        for (int x = around.left(); x <= around.right(); ++x) {
            if (qAlpha(covered[x - around.left()]) != 0 || !seen.contains(QPoint(x, y)))
                continue;
            const QRgb pixel = shot.pixel(x, y);
            Share& share = shares[bucket(pixel)];
            ++share.count;
            share.red += qRed(pixel);
            share.green += qGreen(pixel);
            share.blue += qBlue(pixel);
        }
    }
    if (shares.isEmpty())
        return std::nullopt;
    const Share* most = nullptr;
    for (const Share& share : std::as_const(shares)) {
        if (!most || share.count > most->count)
            most = &share;
    }
    TextContrast read;
    read.ground = QColor(int(most->red / most->count), int(most->green / most->count),
                         int(most->blue / most->count));
    read.ink = read.ground;
    // The pixels the glyphs cover (nearly) whole: a letter's stroke, not its soft edge.
    bool any = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* covered = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y - around.top()));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(covered[x - around.left()]) <= 200 || !seen.contains(QPoint(x, y)))
                continue;
            any = true;
            const QColor pixel = shot.pixelColor(x, y);
            const qreal ratio = contrastRatio(pixel, read.ground);
            if (ratio > read.ratio) {
                read.ratio = ratio;
                read.ink = pixel;
            }
        }
    }
    if (!any)
        return std::nullopt;
    return read;
}

} // namespace velmora::testing
