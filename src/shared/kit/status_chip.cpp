/*
 * Measures and paints a rounded status pill, for the widget itself and for callers that draw one
 * on their own. sizeHint and paintEvent both pass the same shaped label to the static pillSize and
 * paintPill, so the room asked for matches what is drawn. Fill, border and ink all derive from one
 * colour: the caller's if set, otherwise the tone's. Setters that can change the size also call
 * updateGeometry, while the colour setters only repaint.
 */
#include "shared/kit/status_chip.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/drawable_text.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace velmora {

StatusChip::StatusChip(const QString& label, StatusTone tone, const QString& icon, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
    , m_tone(tone)
    , m_icon(icon)
{
    installTenantKitAccessibleRoles();
    setObjectName(u"statusChip"_s);
    setAccessibleName(label);
    // Maximum lets a layout squeeze the chip below its hint but not stretch it, so spare width
    // stays outside the pill.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// The neutral tone is only a placeholder: toneColor prefers m_color while it is set, though tone()
// still reports neutral.
StatusChip::StatusChip(const QString& label, const QColor& color, QWidget* parent)
    : StatusChip(label, StatusTone::neutral, {}, parent)
{
    m_color = color;
}

void StatusChip::setLabel(const QString& label)
{
    m_label = label;
    setAccessibleName(label);
    updateGeometry();
    update();
}

void StatusChip::setTone(StatusTone tone)
{
    m_tone = tone;
    // Without this reset a colour set earlier would keep winning over the new tone in toneColor.
    m_color.reset();
    update();
}

void StatusChip::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void StatusChip::setIconName(const QString& icon)
{
    m_icon = icon;
    updateGeometry();
    update();
}

QColor StatusChip::toneColor() const
{
    // Looked up on each call rather than stored, so a tone follows a theme change at the next
    // paint.
    return m_color.value_or(statusToneColor(this, m_tone));
}

QColor StatusChip::inkColor() const
{
    return inkOnTint(toneColor(), this);
}

QColor StatusChip::inkOnTint(const QColor& color, const QColor& page)
{
    // Contrast is defined between opaque colours, so the translucent fill is first flattened over
    // the page and the ink is then chosen against that result.
    return readableInk(color, paintedTint(color, kFillOpacity, page));
}

QColor StatusChip::inkOnTint(const QColor& color, const QWidget* context)
{
    // The pill lies on glass, a card or a tinted box, not on the bare window: its tint is laid
    // over what is painted behind it, where a text reads worst.
    return readableOnFill(color, withOpacity(color, kFillOpacity), context);
}

QFont StatusChip::labelFont(const QFont& base)
{
    return fontWithPixelSize(base, kLabelPixelSize, QFont::ExtraBold);
}

const TextMeasure& StatusChip::shownLabel() const
{
    const QFont font = labelFont(this->font());
    return m_shownLabel.of(drawableText(m_label, font), font);
}

TextMeasure StatusChip::pillLabel(const QFont& base, const QString& label)
{
    const QFont font = labelFont(base);
    return TextMeasure(drawableText(label, font), font);
}

QSize StatusChip::pillSize(const TextMeasure& label, bool withIcon)
{
    // With an icon and a label 40.2 wide, the width is 2 * 10 + 13 + 5 + 40.2 = 78.2, rounded up
    // to 79; without the icon it is 60.2, so 61. Rounding up keeps a label from being cut at its
    // own natural size.
    const qreal content = withIcon ? kIconSize + kIconGap : 0;
    const qreal height =
        qMax<qreal>(QFontMetricsF(label.font()).height(), withIcon ? kIconSize : 0);
    return {qCeil(2 * kPaddingH + content + label.advance()), qCeil(2 * kPaddingV + height)};
}

void StatusChip::paintPill(QPainter& painter, const QRectF& rect, const TextMeasure& label,
                           const QString& icon, const QColor& color, const QWidget* context)
{
    const QColor ink = inkOnTint(color, context);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Capped at half the height so the ends become half circles: a pill 25 high gets 12.5, and the
    // full 20 applies only from a height of 40.
    const qreal radius = qMin(kRadius, rect.height() / 2);
    QPainterPath pill;
    pill.addRoundedRect(rect, radius, radius);
    painter.fillPath(pill, withOpacity(color, kFillOpacity));
    QPainterPath outline;
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole stroke inside
    // `rect`; the radius shrinks by the same half to keep the corners parallel to the fill's.
    outline.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    painter.setPen(QPen(withOpacity(color, kBorderOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    const QRectF inner = rect.adjusted(kPaddingH, kPaddingV, -kPaddingH, -kPaddingV);
    qreal x = inner.left();
    if (!icon.isEmpty()) {
        const QRectF glyph(x, inner.center().y() - kIconSize / 2.0, kIconSize, kIconSize);
        paintMaterialIcon(painter, glyph, icon, ink, kIconSize);
        x += kIconSize + kIconGap;
    }
    // A pill narrower than its label ends the label with an ellipsis at its padding.
    const QRectF text(x, inner.top(), qMax<qreal>(0, inner.right() - x), inner.height());
    // Intersecting keeps any clip the caller has set, such as a table cell's; restore() below
    // brings it back.
    painter.setClipRect(text, Qt::IntersectClip);
    painter.setPen(ink);
    // A label that fits is drawn from its ready shaping; only a cut one is elided and shaped
    // again.
    if (label.advance() <= text.width()) {
        label.draw(painter, QRectF(x, inner.top(), label.advance() + 1, inner.height()),
                   Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        // The painter needs the font the text was elided with, or the shortened text could miss
        // the measured width.
        painter.setFont(label.font());
        painter.drawText(
            text, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(label.font()).elidedText(label.text(), Qt::ElideRight, text.width()));
    }
    painter.restore();
}

QSize StatusChip::sizeHint() const
{
    return pillSize(shownLabel(), !m_icon.isEmpty());
}

QSize StatusChip::minimumSizeHint() const
{
    const QSize full = sizeHint();
    // The label counts for nothing here, so a layout may shrink the chip to 38 with an icon or 20
    // without; the height stays full because only the width can be cut.
    return {2 * kPaddingH + (m_icon.isEmpty() ? 0 : kIconSize + kIconGap), full.height()};
}

void StatusChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize natural = sizeHint();
    // Never taller than its content, centred when the layout gives it more height.
    QRectF pill(0, 0, width(), qMin(height(), natural.height()));
    // In a widget 40 high with a natural height of 25, the pill starts at 7.5.
    pill.moveTop((height() - pill.height()) / 2);
    paintPill(painter, pill, shownLabel(), m_icon, toneColor(), this);
}

void StatusChip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    // QWidget's own handler also announces new geometry on a font change, which the changed size
    // hint needs.
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_status_chip.cpp"
