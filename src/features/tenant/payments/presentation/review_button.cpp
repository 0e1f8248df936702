#include "features/tenant/payments/presentation/review_button.h"

#include "shared/kit/readable_ink.h"
#include "shared/kit/shown_ground.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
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
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QFont ReviewButton::labelFont() const
{
    return fontWithPixelSize(font(), 13.5, QFont::Bold);
}

QSize ReviewButton::sizeHint() const
{
    int width = QFontMetrics(labelFont()).horizontalAdvance(text()) + 2 * kReviewButtonPaddingH + 2;
    if (!m_icon.isEmpty())
        width += kReviewButtonIconSize + kReviewButtonIconGap;
    return {width, kReviewButtonHeight};
}

QSize ReviewButton::minimumSizeHint() const
{
    return sizeHint();
}

void ReviewButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);

    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, kReviewButtonRadius, kReviewButtonRadius);
    QColor fill = m_colors.fill;
    if (isEnabled() && isDown())
        fill = blend(fill, QColor::fromRgbF(0, 0, 0, 0.14));
    else if (isEnabled() && (underMouse() || hasFocus()))
        fill = blend(fill, QColor::fromRgbF(0, 0, 0, 0.07));
    painter.fillPath(shape, fill);
    if (m_colors.border.alpha() > 0) {
        painter.setPen(QPen(m_colors.border, 1));
        painter.drawPath(shape);
    }
    if (hasFocus()) {
        painter.setPen(QPen(withOpacity(m_colors.text, 0.6), 1.5));
        painter.drawRoundedRect(body.adjusted(2, 2, -2, -2), kReviewButtonRadius - 2,
                                kReviewButtonRadius - 2);
    }

    const QFont font = labelFont();
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
    const qreal contentWidth =
        textWidth + (m_icon.isEmpty() ? 0 : kReviewButtonIconSize + kReviewButtonIconGap);
    qreal x = body.center().x() - contentWidth / 2;
    if (!m_icon.isEmpty()) {
        paintMaterialIcon(painter,
                          QRectF(x, body.center().y() - kReviewButtonIconSize / 2.0,
                                 kReviewButtonIconSize, kReviewButtonIconSize),
                          m_icon, m_colors.text, kReviewButtonIconSize);
        x += kReviewButtonIconSize + kReviewButtonIconGap;
    }
    painter.setFont(font);
    // The label's colour where it reads at 4.5:1 on the fill, else its nearest shade that does.
    painter.setPen(readableInk(m_colors.text, blend(shownGround(this), fill)));
    painter.drawText(QRectF(x, body.top(), textWidth + 1, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

void ReviewButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_review_button.cpp"
