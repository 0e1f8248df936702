/*
 * Draws a filter as a pill and sizes it so that its width is the same whether or not it is chosen.
 * The checked state, hover and focus pick the colours at each paint, and the label with its
 * optional check mark is centred as one group. Size and painting share one label font and the
 * constants below, so a change to either must suit both.
 */
#include "features/tenant/presentation/declared_payments/review_filter_chip.h"

#include "core/widgets/enter_activation.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kHeight = 34;
constexpr int kPaddingH = 14;
constexpr int kCheckSize = 16;
constexpr int kCheckGap = 6;
} // namespace

ReviewFilterChip::ReviewFilterChip(const QString& label, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Hover makes Qt repaint on enter and leave, which the fill needs because it depends on
    // underMouse().
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// Used for both measuring and drawing; different fonts would clip the label or put it off centre.
QFont ReviewFilterChip::labelFont() const
{
    return fontWithPixelSize(font(), 13, QFont::DemiBold);
}

// A label 50 pixels wide gives 50 + 1 + 16 + 6 + 28 = 101 by 34.
QSize ReviewFilterChip::sizeHint() const
{
    // Room for the check mark either way, so that choosing a chip does not move the others.
    return {QFontMetrics(labelFont()).horizontalAdvance(text()) + 1 + kCheckSize + kCheckGap
                + 2 * kPaddingH,
            kHeight};
}

QSize ReviewFilterChip::minimumSizeHint() const
{
    return sizeHint();
}

void ReviewFilterChip::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const bool chosen = isChecked();
    // Being chosen outranks hover and focus: the stronger hover fill applies only to a chip that
    // is not chosen.
    QColor fill = chosen ? withOpacity(tokens.accent, 0.14) : tokens.accentFaint;
    if (!chosen && (underMouse() || hasFocus()))
        fill = withOpacity(tokens.accent, 0.07);
    const QColor border = chosen || hasFocus() ? tokens.accent : tokens.glassBorder;
    const QColor ink = chosen ? tokens.accent : tokens.textSecondary;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset puts a one-pixel outline on pixel centres and keeps it inside the
    // widget.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, body.height() / 2, body.height() / 2);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(border, chosen ? 1.4 : 1));
    painter.drawPath(shape);

    const QFont font = labelFont();
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
    // Only what is drawn gets centred. In the 101-pixel chip a 50-pixel label starts at 25.5; once
    // chosen, the check mark starts at 14.5 and the label at 36.5.
    const qreal contentWidth = textWidth + (chosen ? kCheckSize + kCheckGap : 0);
    qreal x = body.center().x() - contentWidth / 2;
    if (chosen) {
        paintMaterialIcon(painter,
                          QRectF(x, body.center().y() - kCheckSize / 2.0, kCheckSize, kCheckSize),
                          u"check", ink, kCheckSize);
        x += kCheckSize + kCheckGap;
    }
    painter.setFont(font);
    painter.setPen(ink);
    // The extra pixel, also counted in sizeHint(), leaves room for a fractional text width.
    painter.drawText(QRectF(x, body.top(), textWidth + 1, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

// Keys that clickOnEnter() does not take go on to the base class, which handles Space.
void ReviewFilterChip::keyPressEvent(QKeyEvent* event)
{
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora
