/*
 * Draws a pill-shaped button with an icon and one line of text, and sizes itself from that text up
 * to a limit. Size hint and painting share the same constants and `labelFont`, so they have to
 * change together or labels get cut. Clicks come from QAbstractButton; the class adds the look and
 * activation by Enter.
 */
#include "features/tenant/payments/presentation/payment_file_chip.h"

#include "features/tenant/payments/data/payment_media_model.h"
#include "features/tenant/payments/presentation/review_colors.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kPaymentFileChipHeight = 30;
constexpr int kPaymentFileChipPaddingH = 11;
constexpr int kPaymentFileChipIconSize = 16;
constexpr int kPaymentFileChipIconGap = 6;
// Caps the text alone, so the widest size hint is 300 + 16 + 6 + 2 × 11 = 344 pixels; longer names
// are shortened in the middle.
constexpr int kMaxLabelWidth = 300;
} // namespace

PaymentFileChip::PaymentFileChip(const QString& label, const QString& icon, Surface surface,
                                 std::optional<QColor> iconColor, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_surface(surface)
    , m_iconColor(iconColor)
{
    setText(label);
    setAccessibleName(label);
    // The painted text may be shortened, so the tooltip and the accessible name carry the full
    // label.
    setToolTip(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the chip when the pointer enters or leaves, which the `underMouse()` fill
    // in `paintEvent` relies on.
    setAttribute(Qt::WA_Hover);
    // Maximum makes the size hint the upper limit: the chip can shrink in a narrow row but does
    // not stretch to fill a wide one.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QString PaymentFileChip::iconFor(const PaymentMediaModel& media)
{
    return media.isPdf() ? u"picture_as_pdf"_s : u"image"_s;
}

QFont PaymentFileChip::labelFont() const
{
    return fontWithPixelSize(font(), 12.5, QFont::DemiBold);
}

// A label 100 pixels wide gives 104 + 16 + 6 + 22 = 148 by 30.
QSize PaymentFileChip::sizeHint() const
{
    // A few pixels beyond the label's advance, so that rounding never cuts a name that fits.
    const int label =
        std::min(QFontMetrics(labelFont()).horizontalAdvance(text()) + 4, kMaxLabelWidth);
    return {label + kPaymentFileChipIconSize + kPaymentFileChipIconGap
                + 2 * kPaymentFileChipPaddingH,
            kPaymentFileChipHeight};
}

// Room for the icon and both paddings only, 16 + 22 = 38 pixels, so a layout may squeeze the label
// away before the icon.
QSize PaymentFileChip::minimumSizeHint() const
{
    return {kPaymentFileChipIconSize + 2 * kPaymentFileChipPaddingH, kPaymentFileChipHeight};
}

void PaymentFileChip::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const bool light = m_surface == Surface::Light;
    const QColor ink = light ? QColor(review_colors::kInk) : tokens.textPrimary;
    QColor fill = light ? QColor::fromRgbF(1, 1, 1, 0.78) : tokens.accentFaint;
    // Hover and focus tint the fill with 8% accent, a press with 16%. The tint is laid over a base
    // colour again, not over the resting fill, so on the light surface it replaces the translucent
    // white.
    if (isDown() || underMouse() || hasFocus())
        fill = blend(light ? QColor(review_colors::kWhite) : tokens.accentFaint,
                     withOpacity(tokens.accent, isDown() ? 0.16 : 0.08));
    // Focus is tested first, so the accent border shows on both surfaces.
    const QColor border = hasFocus() ? tokens.accent
                          : light    ? withOpacity(QColor(review_colors::kInk), 0.18)
                                     : tokens.glassBorder;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset centres the 1-pixel border on whole pixels and keeps it inside the
    // widget. At 30 pixels high the body is 29, and a radius of half that makes the ends round.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, body.height() / 2, body.height() / 2);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(border, 1));
    painter.drawPath(shape);

    const QRectF icon(body.left() + kPaymentFileChipPaddingH,
                      body.center().y() - kPaymentFileChipIconSize / 2.0, kPaymentFileChipIconSize,
                      kPaymentFileChipIconSize);
    // The icon's colour in its shade that keeps 3:1 on the chip.
    paintMaterialIcon(
        painter, icon, m_icon,
        readableOnFill(m_iconColor.value_or(tokens.accent), fill, this, kIconContrast),
        kPaymentFileChipIconSize);
    // In a chip 148 wide the icon ends at 27.5 and the label gets 147.5 − 11 − 27.5 − 6 = 103
    // pixels, enough for its 100.
    const QRectF label(icon.right() + kPaymentFileChipIconGap, body.top(),
                       body.right() - kPaymentFileChipPaddingH - icon.right()
                           - kPaymentFileChipIconGap,
                       body.height());
    painter.setFont(labelFont());
    painter.setPen(ink);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(labelFont()).elidedText(text(), Qt::ElideMiddle, label.width()));
}

void PaymentFileChip::keyPressEvent(QKeyEvent* event)
{
    // The base class gets the keys the helper did not handle, which keeps Space working as for
    // other buttons.
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_payment_file_chip.cpp"
