/*
 * Draws a push button by hand in colours its creator chose and sizes it to its content. One test
 * on the text colour picks between two ways of painting, a filled look or a tint with a readable
 * ink. The size hint and the painting use the same font and the same metric constants, so a change
 * to either must be matched in the other.
 */
#include "features/tenant/payments/presentation/review_button.h"

#include "shared/theme/hues.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/filled_look.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
constexpr int kReviewButtonHeight = 38;
constexpr int kReviewButtonPaddingH = 16;
constexpr int kReviewButtonIconSize = 17;
constexpr int kReviewButtonIconGap = 7;
constexpr qreal kReviewButtonRadius = 12;
} // namespace

ReviewButton::ReviewButton(const QString& label, const QString& icon, Colors colors,
                           QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_colors(std::move(colors))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Hover tracking makes Qt repaint the button when the mouse enters or leaves, which keeps the
    // underMouse() test in paintEvent up to date.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QFont ReviewButton::labelFont() const
{
    return fontWithPixelSize(font(), 13.5, QFont::Bold);
}

// Adds up the label, the padding on both sides and 2 spare pixels, then the icon with its gap if
// there is one. A label 100 pixels wide gives 100 + 32 + 2 = 134, or 158 with an icon.
QSize ReviewButton::sizeHint() const
{
    int width = QFontMetrics(labelFont()).horizontalAdvance(text()) + 2 * kReviewButtonPaddingH + 2;
    if (!m_icon.isEmpty())
        width += kReviewButtonIconSize + kReviewButtonIconGap;
    return {width, kReviewButtonHeight};
}

// Equal to the size hint, so together with the Maximum policy a layout can neither stretch the
// button nor squeeze its label.
QSize ReviewButton::minimumSizeHint() const
{
    return sizeHint();
}

void ReviewButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const bool lit = underMouse() || hasFocus();
    QColor fill;
    // A border with zero alpha means no outline. The filled branch takes the look's border only
    // when an outline was asked for, and the drawing below skips a transparent one.
    QColor border = m_colors.border;
    QColor ink;
    if (isFilled()) {
        // White on a colour: the kit's filled look, its ink by the readable rule.
        const FilledLook look = filledLook(this, m_colors.fill, isEnabled(), isDown(), lit);
        fill = look.fill;
        ink = look.ink;
        if (border.alpha() > 0)
            border = look.border;
    } else {
        // A colour on its pale tint: the colour's shade that reads on the tint, faded while
        // disabled.
        if (!isEnabled())
            painter.setOpacity(0.45);
        fill = filledStateFill(m_colors.fill, !isEnabled() ? FillState::Rest
                                              : isDown()   ? FillState::Pressed
                                              : lit        ? FillState::Lit
                                                           : FillState::Rest);
        // The fill may be translucent, so the ink is chosen against the fill blended over the
        // ground behind the button.
        ink = readableInk(m_colors.text, blend(shownGround(this), fill));
    }

    // The half-pixel inset keeps the 1 pixel outline inside the widget and on whole pixels.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, kReviewButtonRadius, kReviewButtonRadius);
    painter.fillPath(shape, fill);
    if (border.alpha() > 0) {
        painter.setPen(QPen(border, 1));
        painter.drawPath(shape);
    }
    if (hasFocus()) {
        // The focus ring runs 2 pixels inside the body, its radius reduced by the same 2 so that
        // the corners stay parallel.
        painter.setPen(QPen(withOpacity(ink, 0.6), 1.5));
        painter.drawRoundedRect(body.adjusted(2, 2, -2, -2), kReviewButtonRadius - 2,
                                kReviewButtonRadius - 2);
    }

    // The icon and the label share the one ink.
    const QFont font = labelFont();
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
    const qreal contentWidth =
        textWidth + (m_icon.isEmpty() ? 0 : kReviewButtonIconSize + kReviewButtonIconGap);
    // Icon, gap and label are centred as one group. In the 158 pixel button the centre is 79 and
    // the content 124 wide, so the icon starts at 17 and the label at 41.
    qreal x = body.center().x() - contentWidth / 2;
    if (!m_icon.isEmpty()) {
        paintMaterialIcon(painter,
                          QRectF(x, body.center().y() - kReviewButtonIconSize / 2.0,
                                 kReviewButtonIconSize, kReviewButtonIconSize),
                          m_icon, ink, kReviewButtonIconSize);
        x += kReviewButtonIconSize + kReviewButtonIconGap;
    }
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(x, body.top(), textWidth + 1, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

// The comparison is exact, alpha included: an off-white or translucent text colour takes the
// tinted path.
bool ReviewButton::isFilled() const
{
    return m_colors.text == QColor::fromRgba(hues::kWhite);
}

void ReviewButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_review_button.cpp"
