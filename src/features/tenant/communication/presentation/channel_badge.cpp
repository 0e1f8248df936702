/*
 * Paints a fixed-size round badge by hand: a translucent disc first, then the icon over it.
 */
#include "features/tenant/communication/presentation/channel_badge.h"

#include "shared/widgets/material_icon.h"

#include <QPainter>

namespace velmora {

ChannelBadge::ChannelBadge(const QString& icon, const QColor& color, int radius, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_color(color)
{
    setFixedSize(radius * 2, radius * 2);
}

void ChannelBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    // Only the copy is thinned, to 25 of 255 or about a tenth, so the icon below keeps the colour
    // as given.
    fill.setAlpha(25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(rect()));
    paintMaterialIcon(painter, QRectF(rect()), m_icon, m_color, width() / 2.0);
}

} // namespace velmora

#include "moc_channel_badge.cpp"
