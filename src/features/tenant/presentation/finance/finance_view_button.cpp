/*
 * Draws a checkable button with an icon and a label, marked by accent colours while it is checked.
 * The icon is drawn in either state, so checking the button changes its colours and outline but
 * not its layout. Measuring and painting use the same font and constants and have to be changed
 * together.
 */
#include "features/tenant/presentation/finance/finance_view_button.h"

#include "core/widgets/enter_activation.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
constexpr int kHeight = 40;
constexpr int kPaddingH = 16;
constexpr int kIconSize = 18;
constexpr int kIconGap = 8;
} // namespace

FinanceViewButton::FinanceViewButton(const QString& label, const QString& icon, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Without hover tracking the button would not repaint as the mouse enters or leaves, and the
    // hover fill would lag.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QFont FinanceViewButton::labelFont() const
{
    return fontWithPixelSize(font(), 13.5, QFont::DemiBold);
}

QSize FinanceViewButton::sizeHint() const
{
    // A label 60 pixels wide gives 60 + 1 + 18 + 8 + 32 = 119 by 40; the single pixel makes up for
    // rounding.
    return {QFontMetrics(labelFont()).horizontalAdvance(text()) + 1 + kIconSize + kIconGap
                + 2 * kPaddingH,
            kHeight};
}

QSize FinanceViewButton::minimumSizeHint() const
{
    return sizeHint();
}

void FinanceViewButton::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const bool current = isChecked();
    QColor fill = current ? withOpacity(tokens.accent, 0.14) : tokens.accentFaint;
    // Hover and focus change the fill only while the button is unchecked; a checked one keeps its
    // stronger fill.
    if (!current && (underMouse() || hasFocus()))
        fill = withOpacity(tokens.accent, 0.07);
    const QColor border = current || hasFocus() ? tokens.accent : tokens.glassBorder;
    const QColor ink = current ? tokens.accent : tokens.textSecondary;
    const QColor iconInk = current ? tokens.accent : tokens.textMuted;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Inset by half a pixel so that the outline is sharp and not cut off at the widget's edge.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, 14, 14);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(border, current ? 1.4 : 1));
    painter.drawPath(shape);

    const QFont font = labelFont();
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
    // Icon, gap and label are centred as one group: in the 119-pixel button the group is 86 wide,
    // so the icon starts at 16.5 and the label at 42.5.
    qreal x = body.center().x() - (textWidth + kIconSize + kIconGap) / 2;
    paintMaterialIcon(painter, QRectF(x, body.center().y() - kIconSize / 2.0, kIconSize, kIconSize),
                      m_icon, iconInk, kIconSize);
    x += kIconSize + kIconGap;
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(x, body.top(), textWidth + 1, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

// Enter is tried first; a key it does not use goes to the base class, so Space still presses the
// button.
void FinanceViewButton::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora
