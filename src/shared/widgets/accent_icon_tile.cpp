#include "shared/widgets/accent_icon_tile.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

AccentIconTile::AccentIconTile(const QString& icon, const Shape& shape, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_shape(shape)
{
    setFixedSize(shape.side, shape.side);
}

void AccentIconTile::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An outline is stroked on the pixel centres just inside the edge.
    const QRectF bounds =
        m_shape.outlined ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    QPainterPath tile;
    tile.addRoundedRect(bounds, m_shape.radius, m_shape.radius);
    painter.fillPath(tile, tokens.accentSoft);
    if (m_shape.outlined) {
        painter.setPen(QPen(withOpacity(tokens.accent, 0.28), 1));
        painter.drawPath(tile);
    }
    paintMaterialIcon(painter, QRectF(rect()), m_icon, tokens.accent, m_shape.iconSize);
}

} // namespace velmora

#include "moc_accent_icon_tile.cpp"
