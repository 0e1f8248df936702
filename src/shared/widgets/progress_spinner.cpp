/*
 * Draws an arc that turns for as long as the widget is shown. A looping animation runs from 0 to
 * 1, each new value asks for a repaint, and paintArc turns the current value into the arc's start
 * and length. The show and hide events start and stop the animation, so a hidden spinner asks for
 * no repaints.
 */
#include "shared/widgets/progress_spinner.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/kit_animation.h"

#include <QPainter>
#include <QtMath>

namespace velmora {

ProgressSpinner::ProgressSpinner(int diameter, qreal strokeWidth, QWidget* parent)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_strokeWidth(strokeWidth)
    , m_turn(new KitAnimation(this))
{
    installAccessibleRoles();
    setObjectName(QStringLiteral("progressSpinner"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(1.0);
    m_turn->setDuration(1400);
    // A count of -1 loops until stop() is called.
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void ProgressSpinner::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize ProgressSpinner::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void ProgressSpinner::paintArc(QPainter& painter, const QRectF& rect, qreal phase,
                               const QColor& color, qreal strokeWidth)
{
    // The arc grows and shrinks while it turns, like the platform's indeterminate indicator.
    const qreal sweep = 40 + 230 * (0.5 - 0.5 * qCos(phase * 2 * M_PI * 2));
    // One loop makes two full clockwise turns from twelve o'clock, so phase 1 meets phase 0
    // without a jump. The sweep is 40 degrees at phase 0, 270 at 0.25 and 40 again at 0.5.
    const qreal start = 90 - phase * 720;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so half its width is taken off each side to keep the stroke
    // inside the rectangle.
    const qreal inset = strokeWidth / 2;
    // Qt takes arc angles in sixteenths of a degree, and a negative span runs clockwise.
    painter.drawArc(rect.adjusted(inset, inset, -inset, -inset), qRound(start * 16),
                    -qRound(sweep * 16));
    painter.restore();
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal side = qMin(width(), height());
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    // Without a colour of its own the accent is read at each paint, so it follows the theme.
    const QColor color = m_color.isValid() ? m_color : velmoraTokens(this).accent;
    paintArc(painter, square, m_turn->currentValue().toReal(), color, m_strokeWidth);
}

void ProgressSpinner::showEvent(QShowEvent* event)
{
    m_turn->start();
    QWidget::showEvent(event);
}

void ProgressSpinner::hideEvent(QHideEvent* event)
{
    m_turn->stop();
    QWidget::hideEvent(event);
}

} // namespace velmora

#include "moc_progress_spinner.cpp"
