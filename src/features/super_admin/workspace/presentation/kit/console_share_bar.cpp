/*
 * Paints a share as a rounded fill over a full-width track. `setShare()` stores the values and
 * asks for a repaint, and the paint takes the track's colour from the theme.
 */
#include "features/super_admin/workspace/presentation/kit/console_share_bar.h"

#include "shared/theme/velmora_tokens.h"

#include <algorithm>
#include <cmath>
#include <QPainter>

namespace velmora {

ConsoleShareBar::ConsoleShareBar(int height, QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ConsoleShareBar::setShare(double share, const QColor& color)
{
    // A share of 1.2 is kept as 1, so the fill cannot outgrow the track.
    m_share = std::clamp(share, 0.0, 1.0);
    m_color = color;
    setAccessibleName(QStringLiteral("%") + QString::number(std::lround(m_share * 100)));
    update();
}

void ConsoleShareBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track(rect());
    const qreal radius = track.height() / 2;
    painter.setBrush(velmoraTokens(this).glassBorder);
    painter.drawRoundedRect(track, radius, radius);
    if (m_share <= 0)
        return;
    QRectF fill = track;
    // Never narrower than the bar is high, which keeps the ends round: at 200 by 8, a share of
    // 0.01 gives 2 and is widened to 8.
    fill.setWidth(std::max(track.height(), track.width() * m_share));
    painter.setBrush(m_color);
    painter.drawRoundedRect(fill, radius, radius);
}

} // namespace velmora

#include "moc_console_share_bar.cpp"
