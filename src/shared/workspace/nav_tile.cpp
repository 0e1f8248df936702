/*
 * Paints and animates one navigation tile in two forms, sidebar and sheet. setShown flips m_shown
 * at once, which decides the icon, text colour and weight, while m_fill trails behind as the
 * opacity of the background. The animation only writes m_fill and asks for a repaint; paintEvent
 * reads both and draws everything. The size hints are built from the same padding, gap and icon
 * constants as the painting, so the two must change together.
 */
#include "shared/workspace/nav_tile.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/kit_animation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr qreal kNavTileIconSize = 24;
constexpr int kSidebarPadding = 12;
// The 24 is the icon size again, as an integer: 12 + 24 + 12 makes a tile 48 high.
constexpr int kSidebarHeight = 2 * kSidebarPadding + 24;
constexpr int kSheetPaddingH = 16;
constexpr int kSheetHeight = 52;
constexpr int kNavTileGap = 12;
} // namespace

NavTile::NavTile(const QString& label, const QString& icon, Variant variant, QWidget* parent)
    : KeyboardFocusRing(parent)
    , m_icon(icon)
    , m_variant(variant)
    , m_fillAnimation(new KitAnimation(this))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fillAnimation->setDuration(variant == Variant::Sidebar ? kFillAnimationMs : 0);
    connect(m_fillAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_fill = v.toReal();
        update();
    });
}

// Calling this again with the same state returns early, so a repeated call does not restart a fade
// that is still running.
void NavTile::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    const qreal target = shown ? 1.0 : 0.0;
    // A running fade must stop first, or its next tick would overwrite the value set below.
    m_fillAnimation->stop();
    // A sheet tile or one that is not visible jumps straight to the end value, so a sidebar tile
    // marked before it is shown does not fade in on opening.
    if (m_variant != Variant::Sidebar || !isVisible()) {
        m_fill = target;
        update();
        return;
    }
    // Starting from the current m_fill avoids a jump when the state flips midway: a tile at 0.4
    // that is deselected fades from 0.4 to 0.
    m_fillAnimation->setStartValue(m_fill);
    m_fillAnimation->setEndValue(target);
    m_fillAnimation->start();
}

void NavTile::setShowsLabel(bool showsLabel)
{
    m_showsLabel = showsLabel;
    setToolTip(showsLabel ? QString() : text());
    update();
}

QSize NavTile::sizeHint() const
{
    // Sheet width is 2 * 16 padding + 2 * 24 icons + 2 * 12 gaps + 120 for text = 224; the
    // labelled sidebar tile below, with one icon and one gap, comes to 180.
    if (m_variant == Variant::Sheet)
        return {2 * kSheetPaddingH + 2 * qRound(kNavTileIconSize) + 2 * kNavTileGap + 120,
                kSheetHeight};
    if (!m_showsLabel)
        return {kSidebarHeight, kSidebarHeight};
    return {2 * kSidebarPadding + qRound(kNavTileIconSize) + kNavTileGap + 120, kSidebarHeight};
}

QSize NavTile::minimumSizeHint() const
{
    return {m_variant == Variant::Sheet ? kSheetHeight : kSidebarHeight,
            m_variant == Variant::Sheet ? kSheetHeight : kSidebarHeight};
}

void NavTile::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const bool shown = m_shown;
    const bool sheet = m_variant == Variant::Sheet;
    const qreal radius = sheet ? 15 : 13;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF body = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    if (m_fill > 0)
        painter.fillPath(shape, withOpacity(tokens.accentSoft, m_fill));
    // The hover tint is left out on the shown tile, which already carries the accent fill.
    if (underMouse() && !shown)
        painter.fillPath(shape, withOpacity(tokens.accentFaint, 0.8));
    if (showsFocusRing()) {
        painter.setPen(QPen(tokens.accent, 1.5));
        // The inset of 1 keeps the 1.5 wide pen, which reaches 0.75 past its path, inside the
        // widget; the radius shrinks by the same 1 to stay parallel to the tile's edge.
        painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }

    QColor iconColor = shown ? tokens.accent : tokens.textMuted;
    QColor textColor = shown ? tokens.textPrimary : tokens.textSecondary;
    QFont::Weight weight = shown ? QFont::ExtraBold : QFont::DemiBold;
    if (sheet) {
        textColor = shown ? tokens.accent : tokens.textPrimary;
        weight = QFont::Bold;
    }

    const int padding = sheet ? kSheetPaddingH : kSidebarPadding;
    QRectF iconRect(padding, (height() - kNavTileIconSize) / 2, kNavTileIconSize, kNavTileIconSize);
    if (!sheet && !m_showsLabel)
        iconRect.moveCenter(body.center());
    paintMaterialIcon(painter, iconRect, m_icon, iconColor, kNavTileIconSize);
    if (!sheet && !m_showsLabel)
        return;

    // In a sidebar tile 220 wide the icon spans 12 to 36, so the text runs from 48 to 208. In a
    // sheet tile 300 wide the trailing icon starts at 260, so the text runs from 52 to 248.
    qreal textRight = width() - padding;
    if (sheet) {
        const QRectF trailing(width() - padding - kNavTileIconSize,
                              (height() - kNavTileIconSize) / 2, kNavTileIconSize,
                              kNavTileIconSize);
        paintMaterialIcon(painter, trailing, shown ? u"check_circle"_s : u"chevron_right"_s,
                          shown ? tokens.accent : tokens.textMuted, kNavTileIconSize);
        textRight = trailing.left() - kNavTileGap;
    }
    const QFont labelFont = fontWithPixelSize(font(), 14, weight);
    const QRectF textRect(iconRect.right() + kNavTileGap, 0,
                          textRight - iconRect.right() - kNavTileGap, height());
    painter.setFont(labelFont);
    painter.setPen(textColor);
    // Elided to the exact width of textRect, so a long label ends in an ellipsis before the
    // padding or the trailing icon.
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(labelFont).elidedText(text(), Qt::ElideRight, textRect.width()));
}

void NavTile::changeEvent(QEvent* event)
{
    // Colours are looked up on every paint, so a repaint is enough after a palette change.
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

void NavTile::keyPressEvent(QKeyEvent* event)
{
    // A key that clickOnEnter handled stops here; others reach the button, which keeps Space
    // working.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_nav_tile.cpp"
