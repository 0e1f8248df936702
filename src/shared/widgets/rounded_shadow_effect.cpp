#include "shared/widgets/rounded_shadow_effect.h"

#include "shared/theme/strip_painting.h"
#include "shared/widgets/gaussian_blur.h"

#include <cmath>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// A shadow's blur radius as a Gaussian's sigma (the blur radius covers about three sigmas).
qreal sigmaFor(qreal blur)
{
    return blur / 3.0;
}

// The shadow of a rounded square just large enough to hold both corners, cut into what is drawn
// of it: the four corners as they are, the one-pixel strip through the middle of each edge, which
// is stretched along that edge, and the middle pixel, which fills the rest.
struct ShadowPieces {
    QImage picture;
    int corner = 0; // the side of each corner piece
    QImage top, bottom, left, right;
    QColor middle;
};

// What the pieces are made from: the padding too, which a shadow's spread widens.
struct PiecesKey {
    QRgb color;
    int blur;
    int quarterRadius; // quarters of a pixel, so that a fractional radius has pieces of its own
    int pad;
    bool operator==(const PiecesKey&) const = default;
};

size_t qHash(const PiecesKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.color, key.blur, key.quarterRadius, key.pad);
}

ShadowPieces shadowPieces(const BoxShadow& shadow, qreal radius, int pad)
{
    static QHash<PiecesKey, ShadowPieces> cache;
    const PiecesKey key{shadow.color.rgba(), qRound(shadow.blur), qRound(radius * 4), pad};
    if (const auto it = cache.constFind(key); it != cache.cend())
        return *it;
    // Rounded up, so that a fractional radius still leaves a middle row and column.
    const int round = int(std::ceil(radius));
    const int core = 2 * round + 1;
    const int side = core + 2 * pad;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(pad, pad, core, core), radius, radius);
        painter.fillPath(shape, shadow.color);
    }
    ShadowPieces pieces;
    pieces.picture = gaussianBlurred(image, sigmaFor(shadow.blur));
    pieces.corner = pad + round;
    const int c = pieces.corner;
    pieces.top = pieces.picture.copy(c, 0, 1, c);
    pieces.bottom = pieces.picture.copy(c, side - c, 1, c);
    pieces.left = pieces.picture.copy(0, c, c, 1);
    pieces.right = pieces.picture.copy(side - c, c, c, 1);
    pieces.middle = QColor::fromRgba(qUnpremultiply(pieces.picture.pixel(c, c)));
    cache.insert(key, pieces);
    return pieces;
}

// The part of the painter's device being painted now, in its logical coordinates: the region
// the window repaints (the system clip), else the whole device (a page painted ahead into an
// image of its own).
QRectF paintedArea(QPainter* painter)
{
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* target = painter->device();
    // Counted in device pixels, whichever the device counts in: at worst too large.
    const QRectF device = engine && !engine->systemClip().isEmpty()
                              ? QRectF(engine->systemClip().boundingRect())
                              : QRectF(0, 0, target->width() * target->devicePixelRatioF(),
                                       target->height() * target->devicePixelRatioF());
    return painter->deviceTransform().inverted().mapRect(device).adjusted(-1, -1, 1, 1);
}

} // namespace

RoundedShadowEffect::RoundedShadowEffect(BoxShadow shadow, qreal radius, QObject* parent)
    : QGraphicsEffect(parent)
    , m_shadow(std::move(shadow))
    , m_radius(radius)
{
}

void RoundedShadowEffect::setShadow(const BoxShadow& shadow)
{
    m_shadow = shadow;
    updateBoundingRect();
    update();
}

void RoundedShadowEffect::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

qreal RoundedShadowEffect::reach(const BoxShadow& shadow)
{
    // Three sigmas hold all of the shadow that shows.
    return std::ceil(3 * sigmaFor(shadow.blur) + shadow.spread);
}

qreal RoundedShadowEffect::extentBelow(const BoxShadow& shadow)
{
    return std::max(0.0, shadow.offset.y() + reach(shadow));
}

QRectF RoundedShadowEffect::boundingRectFor(const QRectF& rect) const
{
    const qreal r = reach(m_shadow);
    return rect.united(rect.translated(m_shadow.offset).adjusted(-r, -r, r, r));
}

void RoundedShadowEffect::draw(QPainter* painter)
{
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    if (m_shadow.color.alpha() > 0 && !source.isEmpty()) {
        const int pad = int(reach(m_shadow));
        const ShadowPieces pieces = shadowPieces(m_shadow, m_radius, pad);
        const int corner = pieces.corner;
        const int side = pieces.picture.width();
        const QRectF target = source.translated(m_shadow.offset)
                                  .adjusted(-pad - m_shadow.spread, -pad - m_shadow.spread,
                                            pad + m_shadow.spread, pad + m_shadow.spread);
        // Each edge is its strip stretched along it, the middle a plain fill. Stretched along
        // only, a strip needs no filtering, and unfiltered Qt scales it in one pass instead of
        // reading every pixel through a filter: the shadows cost a page's first frame a third of
        // its painting that way. On a high-density screen, where the strip is also enlarged
        // across, it keeps the filter.
        const qreal left = target.left();
        const qreal top = target.top();
        const qreal innerLeft = left + corner;
        const qreal innerTop = top + corner;
        const qreal innerRight = target.right() - corner;
        const qreal innerBottom = target.bottom() - corner;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform,
                               painter->device()->devicePixelRatioF() > 1);
        // Only what is being painted: a panel around a long list is as tall as the list, and
        // its shadow laid over all of it, strip by strip, took seconds a frame. A strip
        // stretched along an edge is the same all along it, so a piece of it is cut along that
        // edge alone.
        const QRectF painted = paintedArea(painter).intersected(target);
        if (painted.isEmpty()) {
            painter->restore();
            drawSource(painter);
            return;
        }
        const auto stretch = [painter, &painted](QRectF area, const QImage& strip) {
            if (strip.width() == 1) {
                area.setLeft(std::max(area.left(), painted.left()));
                area.setRight(std::min(area.right(), painted.right()));
            } else {
                area.setTop(std::max(area.top(), painted.top()));
                area.setBottom(std::min(area.bottom(), painted.bottom()));
            }
            if (area.width() > 0 && area.height() > 0)
                painter->drawImage(area, strip);
        };
        const qreal innerWidth = innerRight - innerLeft;
        const qreal innerHeight = innerBottom - innerTop;
        paintInStrips(*painter, painted.toAlignedRect(), [&] {
            painter->drawImage(QPointF(left, top), pieces.picture, QRectF(0, 0, corner, corner));
            painter->drawImage(QPointF(innerRight, top), pieces.picture,
                               QRectF(side - corner, 0, corner, corner));
            painter->drawImage(QPointF(left, innerBottom), pieces.picture,
                               QRectF(0, side - corner, corner, corner));
            painter->drawImage(QPointF(innerRight, innerBottom), pieces.picture,
                               QRectF(side - corner, side - corner, corner, corner));
            stretch(QRectF(innerLeft, top, innerWidth, corner), pieces.top);
            stretch(QRectF(innerLeft, innerBottom, innerWidth, corner), pieces.bottom);
            stretch(QRectF(left, innerTop, corner, innerHeight), pieces.left);
            stretch(QRectF(innerRight, innerTop, corner, innerHeight), pieces.right);
            if (innerWidth > 0 && innerHeight > 0)
                painter->fillRect(
                    QRectF(innerLeft, innerTop, innerWidth, innerHeight).intersected(painted),
                    pieces.middle);
        });
        painter->restore();
    }
    drawSource(painter);
}

} // namespace velmora

#include "moc_rounded_shadow_effect.cpp"
