/*
 * Sizes and paints a flat button made of a label, an icon or both, leaving presses, clicks and
 * focus to QAbstractButton. The setters store a value and ask for a new layout, a repaint or both.
 * sizeHint and paintEvent share the label font, icon size and paddings, so a change to the
 * arithmetic of one has to be carried into the other. An empty label switches both to the
 * icon-only form. The colour is worked out again at each paint and not kept.
 */
#include "shared/widgets/text_button.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace velmora {

namespace {
constexpr int kTextButtonPaddingX = 6;
constexpr int kTextButtonPaddingY = 6;
// The header spells the padding out as 12, since these constants are private to this file: 24 + 2
// * 6 = 36. Changing the vertical padding stops the build until the header follows.
static_assert(TextButton::kIconOnlySide == TextButton::kIconOnlyGlyph + 2 * kTextButtonPaddingY);
constexpr int kTextButtonIconGap = 6;
} // namespace

TextButton::TextButton(const QString& label, Tone tone, QWidget* parent)
    : QAbstractButton(parent)
    , m_tone(tone)
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Repaints on enter and leave, which the hover look needs because paintEvent reads
    // underMouse().
    setAttribute(Qt::WA_Hover);
    // A layout may squeeze the width below the hint but not stretch it; the height stays at the
    // hint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void TextButton::setIconName(const QString& name)
{
    m_iconName = name;
    updateGeometry();
    update();
}

void TextButton::setPixelSize(qreal size)
{
    m_pixelSize = size;
    updateGeometry();
    update();
}

QFont TextButton::labelFont() const
{
    QFont f = font();
    f.setPixelSize(qRound(m_pixelSize));
    f.setWeight(QFont::DemiBold);
    return f;
}

qreal TextButton::iconSize() const
{
    // Beside a label of the default 13 pixels the glyph is 16.
    return text().isEmpty() ? kIconOnlyGlyph : m_pixelSize + 3;
}

void TextButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize TextButton::sizeHint() const
{
    if (text().isEmpty() && !m_iconName.isEmpty()) {
        return {kIconOnlySide, kIconOnlySide};
    }
    const auto [exactAdvance, advance, height] = m_metrics.measure(labelFont(), text());
    int width = advance + 2 * kTextButtonPaddingX;
    // With the default size an icon adds 16 + 6 = 22 to the 12 of padding.
    if (!m_iconName.isEmpty())
        width += qRound(iconSize()) + kTextButtonIconGap;
    return {width, height + 2 * kTextButtonPaddingY};
}

void TextButton::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QColor color = m_color                  ? *m_color
                   : m_tone == Tone::Accent ? tokens.accent
                   : m_tone == Tone::Danger ? brandTheme(this).error
                                            : tokens.textMuted;
    // Read against what is really behind the button: a tinted box, a card, a dialog.
    color = readableOn(color, this);
    // Fading comes after the contrast step, which would otherwise work against it. A press
    // replaces even a colour given by setColor.
    if (!isEnabled())
        color = withOpacity(color, 0.45);
    else if (isDown())
        color = tokens.textPrimary;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = QRectF(rect()).adjusted(kTextButtonPaddingX, kTextButtonPaddingY,
                                          -kTextButtonPaddingX, -kTextButtonPaddingY);
    const qreal glyph = iconSize();
    if (text().isEmpty()) {
        // Centred, so that a button given a fixed square keeps its glyph in the middle.
        const QPointF centre = QRectF(rect()).center();
        if (!m_iconName.isEmpty())
            paintMaterialIcon(painter,
                              QRectF(centre.x() - glyph / 2, centre.y() - glyph / 2, glyph, glyph),
                              m_iconName, color, glyph);
        // An icon alone shows hover and focus as a faint round backdrop instead of an underline.
        if (isEnabled() && (underMouse() || hasFocus())) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(color, 0.12));
            // Half the height as radius makes the 36 by 36 square a circle.
            painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        }
        return;
    }
    if (!m_iconName.isEmpty()) {
        paintMaterialIcon(painter, QRectF(area.left(), area.center().y() - glyph / 2, glyph, glyph),
                          m_iconName, color, glyph);
        // The label starts past the glyph and its gap, the same amount sizeHint added.
        area.setLeft(area.left() + glyph + kTextButtonIconGap);
    }
    QFont f = labelFont();
    // Set on this copy only, so sizeHint goes on measuring a font without the underline.
    f.setUnderline(isEnabled() && (underMouse() || hasFocus()));
    painter.setFont(f);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft, text());
}

void TextButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void TextButton::keyPressEvent(QKeyEvent* event)
{
    // A key handled here must not reach the base class as well, which has its own handling of
    // Space.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_text_button.cpp"
