/*
 * Draws an endless loading sweep: showing the widget starts a looping animation, each new value
 * requests a repaint, and painting works out the segment's position from the animation's current
 * value, until hiding stops it.
 */
#include "shared/widgets/indeterminate_bar.h"

#include "shared/theme/velmora_tokens.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

IndeterminateBar::IndeterminateBar(QSize size, QWidget* parent)
    : IndeterminateBar(size.height(), parent)
{
    // Pins the width as well, so the expanding policy set by the delegated constructor no longer
    // stretches the bar.
    setFixedSize(size);
}

IndeterminateBar::IndeterminateBar(int height, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("indeterminateBar"));
    setAccessibleName(QStringLiteral("Yükleniyor"));
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sweep.setStartValue(0.0);
    m_sweep.setEndValue(1.0);
    m_sweep.setDuration(1400);
    // Loops without end, so it runs until hideEvent stops it.
    m_sweep.setLoopCount(-1);
    m_sweep.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&m_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void IndeterminateBar::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(rect());
    const qreal radius = track.height() / 2;
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    painter.fillPath(clip, tokens.accentSoft);
    // Cuts the segment to the track's rounded ends as it enters and leaves.
    painter.setClipPath(clip);
    // A segment of 40 % of the width travelling from beyond the left edge to beyond the right.
    const qreal segment = track.width() * 0.4;
    // At width 200 the segment is 80 wide and x runs from -80 through 60 to 200: both ends of a
    // loop show a bare track, which hides the jump back.
    const qreal x = -segment + (track.width() + segment) * m_sweep.currentValue().toReal();
    QPainterPath bar;
    bar.addRoundedRect(QRectF(x, 0, segment, track.height()), radius, radius);
    painter.fillPath(bar, tokens.accent);
}

void IndeterminateBar::showEvent(QShowEvent* event)
{
    m_sweep.start();
    QWidget::showEvent(event);
}

void IndeterminateBar::hideEvent(QHideEvent* event)
{
    m_sweep.stop(); // hidden widgets do no work
    QWidget::hideEvent(event);
}

} // namespace velmora

#include "moc_indeterminate_bar.cpp"
