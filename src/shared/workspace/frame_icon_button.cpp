/*
 * Draws a fixed-size icon button from its state at the moment of painting: enabled, pressed,
 * hovered or focused, together with the current theme. The icon name is chosen in the same pass,
 * so a palette change only has to trigger a repaint to swap both colours and glyph. Mouse clicks
 * and other keys are left to QAbstractButton, with Enter tried first.
 */
#include "shared/workspace/frame_icon_button.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/filled_look.h"
#include "shared/widgets/material_icon.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
constexpr qreal kFrameIconButtonRadius = 14;
constexpr qreal kFrameIconButtonGlyph = 24;
} // namespace

FrameIconButton::FrameIconButton(const QString& label, const QString& icon,
                                 const QString& iconInDark, QWidget* parent)
    : KeyboardFocusRing(parent)
{
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    // Repaints the button when the pointer enters or leaves; paintEvent() reads underMouse() and
    // would otherwise show a stale look.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setLabel(label);
    setIconNames(icon, iconInDark);
}

void FrameIconButton::setLabel(const QString& label)
{
    // The text is stored but not painted; all three are set together so that they cannot drift
    // apart.
    setText(label);
    setToolTip(label);
    setAccessibleName(label);
}

void FrameIconButton::setIconNames(const QString& icon, const QString& iconInDark)
{
    m_icon = icon;
    m_iconInDark = iconInDark;
    update();
}

QString FrameIconButton::shownIconName() const
{
    // An empty dark name means the same icon serves both themes.
    if (!m_iconInDark.isEmpty() && velmoraTokens(this).isDark())
        return m_iconInDark;
    return m_icon;
}

QSize FrameIconButton::sizeHint() const
{
    return {kSize, kSize};
}

QSize FrameIconButton::minimumSizeHint() const
{
    return sizeHint();
}

void FrameIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keyboard focus gets the hover look too, in addition to the ring drawn below.
    const FilledLook look = filledLook(this, velmoraTokens(this).accent, isEnabled(), isDown(),
                                       underMouse() || showsFocusRing());

    // Half a pixel in on each side, 0.5 to 41.5 of 42, so the 1 px border falls on whole pixels
    // and is not clipped.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, kFrameIconButtonRadius, kFrameIconButtonRadius);
    painter.fillPath(shape, look.fill);
    painter.setPen(QPen(look.border, 1));
    painter.drawPath(shape);
    if (showsFocusRing()) {
        // Keyboard focus: a ring inside the edge in the button's ink.
        painter.setPen(QPen(withOpacity(look.ink, 0.85), 1.5));
        // Inset by 3 with a radius smaller by 3 (11 instead of 14), the ring's corners stay
        // concentric with the button's.
        painter.drawRoundedRect(body.adjusted(3, 3, -3, -3), kFrameIconButtonRadius - 3,
                                kFrameIconButtonRadius - 3);
    }

    // Centred by hand: the middle is at 21, so the 24 px glyph runs from 9 to 33.
    const QRectF glyph(body.center().x() - kFrameIconButtonGlyph / 2,
                       body.center().y() - kFrameIconButtonGlyph / 2, kFrameIconButtonGlyph,
                       kFrameIconButtonGlyph);
    paintMaterialIcon(painter, glyph, shownIconName(), look.ink, kFrameIconButtonGlyph);
}

void FrameIconButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

void FrameIconButton::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_frame_icon_button.cpp"
