/*
 * Draws a thin progress line whose fraction is stored as whole steps in the QProgressBar's own
 * value, from which painting derives the filled width.
 */
#include "features/app_update/presentation/update_progress_bar.h"

#include "shared/theme/velmora_tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

UpdateProgressBar::UpdateProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setRange(0, kSteps);
    setValue(0);
    setTextVisible(false);
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void UpdateProgressBar::setFraction(double fraction)
{
    // Out-of-range fractions end at the nearest limit; 0.4567 becomes step 457.
    setValue(qRound(std::clamp(fraction, 0.0, 1.0) * kSteps));
}

void UpdateProgressBar::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(rect());
    const qreal radius = track.height() / 2;
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    painter.fillPath(clip, tokens.accentSoft);
    // Keeps a very short fill inside the track's rounded ends.
    painter.setClipPath(clip);
    // At 250 of 1000 steps a 400 pixel track fills 100; qMax avoids dividing by an empty range.
    const qreal filled = track.width() * (value() - minimum()) / qMax(1, maximum() - minimum());
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0, 0, filled, track.height()), radius, radius);
    painter.fillPath(bar, tokens.accent);
}

} // namespace velmora

#include "moc_update_progress_bar.cpp"
