#include "shared/widgets/rounded_shadow_effect.h"

#include "shared/widgets/gaussian_blur.h"

#include <cmath>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// A shadow's blur radius as a Gaussian's sigma (the blur radius covers about three sigmas).
qreal sigmaFor(qreal blur)
{
    return blur / 3.0;
}

// The shadow of a rounded square just large enough to hold both corners: its middle row and
// column stretch to any panel size.
QImage shadowTemplate(const BoxShadow& shadow, qreal radius, int pad)
{
    static QHash<quint64, QImage> cache;
    const quint64 key = (quint64(shadow.color.rgba()) << 32) ^ (quint64(qRound(shadow.blur)) << 16)
                        ^ quint64(qRound(radius));
    if (const auto it = cache.constFind(key); it != cache.cend())
        return *it;
    const int core = int(std::ceil(2 * radius)) + 1;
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
    const QImage blurred = gaussianBlurred(image, sigmaFor(shadow.blur));
    cache.insert(key, blurred);
    return blurred;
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
        const QImage picture = shadowTemplate(m_shadow, m_radius, pad);
        const int corner = pad + int(std::ceil(m_radius));
        const QRectF target = source.translated(m_shadow.offset)
                                  .adjusted(-pad - m_shadow.spread, -pad - m_shadow.spread,
                                            pad + m_shadow.spread, pad + m_shadow.spread);
        // Nine pieces: fixed corners, edges stretched along, the middle stretched both ways.
        const int side = picture.width();
        const qreal xs[] = {target.left(), target.left() + corner, target.right() - corner,
                            target.right()};
        const qreal ys[] = {target.top(), target.top() + corner, target.bottom() - corner,
                            target.bottom()};
        const int us[] = {0, corner, side - corner, side};
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRectF to(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
                const QRectF from(QPointF(us[column], us[row]),
                                  QPointF(us[column + 1], us[row + 1]));
                if (to.width() > 0 && to.height() > 0 && from.width() > 0 && from.height() > 0)
                    painter->drawImage(to, picture, from);
            }
        }
        painter->restore();
    }
    drawSource(painter);
}

} // namespace velmora

#include "moc_rounded_shadow_effect.cpp"
