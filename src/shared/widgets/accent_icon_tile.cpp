/*
 * Paints a fixed-size tile: a fill, an optional outline, then either a letter or an icon. The
 * setters only store what to show and request a repaint. Colours are worked out afresh in each
 * paint from the tint and the tokens of the theme shown, so no resolved colour is kept that a
 * theme switch could leave stale.
 */
#include "shared/widgets/accent_icon_tile.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
// Room kept between the letters and the tile's sides.
constexpr int kLetterInset = 3;
} // namespace

AccentIconTile::AccentIconTile(const QString& icon, const Shape& shape, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_shape(shape)
{
    setFixedSize(shape.side, shape.side);
}

AccentIconTile* AccentIconTile::avatar(const QString& letters, int side, QWidget* parent,
                                       qreal letterSize)
{
    // The radius goes unused while `circle` is set, and the icon size while there are letters. The
    // parent, if given, owns the tile.
    auto* tile = new AccentIconTile({},
                                    {.side = side,
                                     .radius = side / 2.0,
                                     .iconSize = 0,
                                     .outlined = false,
                                     .circle = true,
                                     .letterSize = letterSize},
                                    parent);
    tile->setLetter(letters);
    return tile;
}

void AccentIconTile::setIcon(const QString& icon)
{
    m_icon = icon;
    update();
}

void AccentIconTile::setLetter(const QString& letter)
{
    // An empty letter brings the icon back and clears the accessible name with it.
    m_letter = letter;
    setAccessibleName(letter);
    update();
}

void AccentIconTile::setTint(Ink ink, qreal fillOpacity)
{
    // An empty `ink` returns the tile to the accent over the soft accent, and `fillOpacity` then
    // has no effect.
    m_ink = std::move(ink);
    m_fillOpacity = fillOpacity;
    update();
}

void AccentIconTile::setTint(const QColor& color, qreal fillOpacity)
{
    // The lambda selects the `Ink` overload, so this does not call itself. An invalid colour still
    // sets an ink: the fill is then the accent at `fillOpacity`, not the soft accent.
    setTint(
        [color](const QWidget* tile) {
            return color.isValid() ? color : velmoraTokens(tile).accent;
        },
        fillOpacity);
}

QColor AccentIconTile::color() const
{
    return m_ink ? m_ink(this) : velmoraTokens(this).accent;
}

void AccentIconTile::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const QColor ink = color();
    const QColor fill = m_ink ? withOpacity(ink, m_fillOpacity) : tokens.accentSoft;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An outline is stroked on the pixel centres just inside the edge.
    const QRectF bounds =
        m_shape.outlined ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    QPainterPath tile;
    if (m_shape.circle)
        tile.addEllipse(bounds);
    else
        tile.addRoundedRect(bounds, m_shape.radius, m_shape.radius);
    if (fill.alpha() > 0)
        painter.fillPath(tile, fill);
    // Stroked after the fill so that it stays on top, and in the accent even when the tile is
    // tinted.
    if (m_shape.outlined) {
        painter.setPen(QPen(withOpacity(tokens.accent, 0.28), 1));
        painter.drawPath(tile);
    }
    if (!m_letter.isEmpty()) {
        // A letter is text: the tone's shade that reads on the tile's fill.
        painter.setPen(readableOnFill(ink, fill, this));
        // Without a size of its own, a 40-pixel tile gets letters of 16.8 pixels.
        const QFont letterFont = fontWithPixelSize(
            font(), m_shape.letterSize > 0 ? m_shape.letterSize : m_shape.side * 0.42,
            QFont::Black);
        painter.setFont(letterFont);
        // Measured in the font just set; a 40-pixel tile leaves 34 pixels before the ellipsis.
        painter.drawText(QRectF(rect()), Qt::AlignCenter,
                         QFontMetrics(letterFont)
                             .elidedText(m_letter, Qt::ElideRight, width() - 2 * kLetterInset));
        return;
    }
    // An icon is a graphic: the tone's shade that keeps 3:1 on the tile's fill.
    paintMaterialIcon(painter, QRectF(rect()), m_icon,
                      readableOnFill(ink, fill, this, kIconContrast), m_shape.iconSize);
}

} // namespace velmora

#include "moc_accent_icon_tile.cpp"
