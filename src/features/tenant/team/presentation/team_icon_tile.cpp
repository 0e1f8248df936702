/*
 * Paints a fixed square tile in one tone: a faint shape first, then either a letter or a Material
 * icon on top. The tone's ink is looked up at each paint, so a repaint after a theme change picks
 * up the new colour without stored state.
 */
#include "features/tenant/team/presentation/team_icon_tile.h"

#include "shared/kit/shown_ground.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QPainter>

namespace velmora {

TeamIconTile::TeamIconTile(const QString& icon, const QString& letter, TeamTone tone, Shape shape,
                           int side, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_letter(letter)
    , m_tone(tone)
    , m_shape(shape)
    , m_side(side)
{
    setFixedSize(side, side);
    // Only a letter gives the tile an accessible name; an icon tile gets none here.
    if (!letter.isEmpty())
        setAccessibleName(letter);
}

void TeamIconTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = teamToneColor(this, m_tone);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(ink, 0.16));
    // The corner radius follows the side: a tile of 40 gets corners of 12.
    if (m_shape == Shape::Circle)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, m_side * 0.3, m_side * 0.3);
    if (!m_letter.isEmpty()) {
        // A letter is text: the tone's shade that reads on the tint.
        painter.setPen(readableOnFill(ink, withOpacity(ink, 0.16), this));
        painter.setFont(fontWithPixelSize(font(), m_side * 0.42, QFont::Black));
        painter.drawText(box, Qt::AlignCenter, m_letter);
        // A letter wins over the icon, so m_icon is not drawn when both are set.
        return;
    }
    const qreal icon = m_side * 0.55;
    paintMaterialIcon(painter, box, m_icon, ink, icon);
}

} // namespace velmora

#include "moc_team_icon_tile.cpp"
