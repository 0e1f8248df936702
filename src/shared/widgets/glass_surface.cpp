#include "shared/widgets/glass_surface.h"

#include "shared/theme/strip_painting.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/glass_backdrop.h"
#include "shared/widgets/rounded_shadow_effect.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QtMath>
#include <QVBoxLayout>

namespace velmora {

GlassSurface::GlassSurface(int padding, qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_radius(radius)
{
    setAttribute(Qt::WA_StyledBackground, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(0);
    applyShadow();
}

void GlassSurface::setRadius(qreal radius)
{
    m_radius = radius;
    if (auto* effect = qobject_cast<RoundedShadowEffect*>(graphicsEffect()))
        effect->setRadius(radius);
    update();
}

void GlassSurface::setSolid(bool solid)
{
    m_solid = solid;
    update();
}

QColor GlassSurface::solidBase(const QWidget* widget)
{
    // The page's own first colour under the faintest glass: near-white in the light theme,
    // near-black in the dark one, so every text token keeps its contrast on it.
    const auto& tokens = velmoraTokens(widget);
    const QColor page = tokens.backgroundColors.constFirst();
    return tokens.glassGradient.isEmpty() ? page : blend(page, tokens.glassGradient.constLast());
}

void GlassSurface::setPadding(int padding)
{
    layout()->setContentsMargins(padding, padding, padding, padding);
}

void GlassSurface::setContent(QWidget* content)
{
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    if (content)
        layout()->addWidget(content);
}

bool GlassSurface::liesOnGlass() const
{
    for (const QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<const GlassSurface*>(ancestor))
            return true;
    }
    return false;
}

void GlassSurface::applyShadow()
{
    const auto& tokens = velmoraTokens(this);
    // Qt cannot paint an effect into a device an ancestor's effect is painting into (it warns
    // and skips a painter), so a panel on a panel (a table in a section, a card in a dialog)
    // casts no shadow of its own; the panel below it already lifts it off the page.
    if (tokens.shadows.isEmpty() || liesOnGlass()) {
        setGraphicsEffect(nullptr);
        return;
    }
    const BoxShadow& shadow = tokens.shadows.constFirst();
    if (auto* effect = qobject_cast<RoundedShadowEffect*>(graphicsEffect())) {
        effect->setShadow(shadow);
        effect->setRadius(m_radius);
        return;
    }
    setGraphicsEffect(new RoundedShadowEffect(shadow, m_radius, this));
}

void GlassSurface::paintEvent(QPaintEvent* event)
{
    const auto& tokens = velmoraTokens(this);
    const QRectF bounds = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(bounds, m_radius, m_radius);
    QPainterPath border;
    border.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), m_radius - 0.5, m_radius - 0.5);

    // What shows through the glass: the page colour of a solid panel, else this panel's part of
    // the blurred page (a panel on a panel shows the panel below it: blurring the page again
    // here would bring back what the panel below covers, a dialog's page smeared in its cards).
    const QImage* blurred = nullptr;
    QRectF part;
    QRectF shown;
    if (!m_solid) {
        for (const QWidget* ancestor = parentWidget(); ancestor;
             ancestor = ancestor->parentWidget()) {
            if (qobject_cast<const GlassSurface*>(ancestor))
                break;
            if (const auto* backdrop = dynamic_cast<const GlassBackdrop*>(ancestor)) {
                // The blurred copy is small; this panel's part of it, stretched smoothly over
                // the panel, looks the same as a full-size one.
                blurred =
                    &backdrop->blurredBackdrop(ancestor->size(), devicePixelRatioF(), kBlurSigma);
                const qreal scaleX = qreal(blurred->width()) / qMax(1, ancestor->width());
                const qreal scaleY = qreal(blurred->height()) / qMax(1, ancestor->height());
                // Only what lies on the page can show: a panel around a long list reaches far
                // past it, and a copy of all of it held hundreds of megabytes.
                const QRectF area(mapTo(ancestor, QPoint(0, 0)), QSizeF(size()));
                const QRectF onPage = area & QRectF(ancestor->rect());
                if (onPage.isEmpty()) {
                    blurred = nullptr;
                    break;
                }
                part = QRectF(onPage.x() * scaleX, onPage.y() * scaleY, onPage.width() * scaleX,
                              onPage.height() * scaleY);
                shown = onPage.translated(-area.topLeft());
                break;
            }
        }
    }
    QLinearGradient fill(bounds.topLeft(), bounds.bottomRight());
    const auto& colors = tokens.glassGradient;
    for (qsizetype i = 0; i < colors.size(); ++i)
        fill.setColorAt(colors.size() == 1 ? 0 : qreal(i) / qreal(colors.size() - 1), colors.at(i));

    const Frosted* frosted = blurred ? &frostedPart(*blurred, part, shown, fill) : nullptr;
    const QBrush body = m_solid ? QBrush(solidBase(this)) : QBrush(fill);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Only the rows of the rounded corners need the outline. Between them the panel is a plain
    // rectangle, filled and edged by rectangles: rasterising the outline for every strip was most
    // of a panel's painting.
    const int corner = qCeil(m_radius);
    const QRect straight = height() > 2 * corner
                               ? QRect(0, corner, width(), height() - 2 * corner)
                               : QRect(); // (QRect's & would turn a negative height round)
    paintInStrips(painter, event->rect() & straight, [&] {
        if (frosted)
            painter.drawImage(frosted->shown, frosted->image, frosted->within);
        else
            painter.fillRect(straight, body);
        painter.fillRect(QRect(0, straight.top(), 1, straight.height()), tokens.glassBorder);
        painter.fillRect(QRect(width() - 1, straight.top(), 1, straight.height()),
                         tokens.glassBorder);
    });
    // The body is laid once inside the outline, so a corner's edge pixels blend it once by how
    // much of them the outline covers.
    for (const QRect& band : QRegion(event->rect()).subtracted(straight)) {
        paintInStrips(painter, band, [&] {
            if (frosted) {
                painter.save();
                painter.setClipPath(shape, Qt::IntersectClip);
                painter.drawImage(frosted->shown, frosted->image, frosted->within);
                painter.restore();
            } else {
                painter.fillPath(shape, body);
            }
            painter.setPen(QPen(tokens.glassBorder, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(border);
        });
    }
}

const GlassSurface::Frosted& GlassSurface::frostedPart(const QImage& blurred, const QRectF& part,
                                                       const QRectF& shown, const QGradient& glass)
{
    // The gradient is laid over the blurred part once, at its reduced resolution, and the result
    // is stretched over the panel in one pass: laying the gradient over the stretched picture
    // blended every pixel of the panel a second time (a whole panel took 1.7 times as long to
    // paint). The gradient and the stretch are both linear across a reduced pixel, so the two
    // orders give the same picture to within a level. Kept until the blurred page, the panel's
    // place on it or the theme changes: a hover repaint of a button on the panel only draws it.
    const QGradientStops& stops = glass.stops();
    if (!m_frosted.image.isNull() && m_frosted.blurredKey == blurred.cacheKey()
        && m_frosted.part == part && m_frosted.shown == shown && m_frosted.stops == stops)
        return m_frosted;
    // The stretch reads no pixel outside the whole pixels the part touches.
    const QRect aligned = part.toAlignedRect();
    QImage image = blurred.copy(aligned);
    {
        QPainter painter(&image);
        // The panel's own coordinates, in which the gradient runs corner to corner.
        painter.translate(part.topLeft() - aligned.topLeft());
        painter.scale(part.width() / qMax(1.0, shown.width()),
                      part.height() / qMax(1.0, shown.height()));
        painter.translate(-shown.topLeft());
        // All of the copy, the edge pixels the part only partly covers too: the stretch blends
        // them into the panel's outer rows.
        painter.fillRect(painter.transform().inverted().mapRect(QRectF(image.rect())),
                         QBrush(glass));
    }
    m_frosted = {std::move(image),
                 part.translated(-aligned.topLeft()),
                 blurred.cacheKey(),
                 part,
                 shown,
                 stops};
    return m_frosted;
}

void GlassSurface::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        applyShadow();
        update();
    } else if (event->type() == QEvent::ParentChange) {
        applyShadow();
    }
    QWidget::changeEvent(event);
}

void GlassSurface::showEvent(QShowEvent* event)
{
    // A panel laid into a holder that went onto a panel later heard of no change of its own.
    applyShadow();
    QWidget::showEvent(event);
}

void GlassSurface::mousePressEvent(QMouseEvent* event)
{
    // A press on the panel belongs to the panel, not to a barrier or page behind it.
    event->accept();
}

} // namespace velmora

#include "moc_glass_surface.cpp"
