/*
 * Paints a button as a form field: FieldDecoration draws the box and the label, then the value and
 * the trailing icon go on top. A subclass sets the value through showValue, which keeps it as the
 * button's text, and the size hint and the painting read it from there. Both also use the same
 * padding and icon area, so those have to change together.
 */
#include "shared/widgets/picker_field.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/field_decoration.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace velmora {

namespace {
// The drop-down field's measures.
constexpr int kPickerFieldHeight = 56;
constexpr int kPickerFieldLabelRoom = 8;
constexpr int kPickerFieldPaddingLeft = 16;
constexpr int kPickerFieldIconArea = 44;
} // namespace

PickerField::PickerField(const QString& label, const QString& icon, QWidget* parent)
    : QAbstractButton(parent)
    , m_label(label)
    , m_icon(icon)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
}

void PickerField::showValue(const QString& value)
{
    setText(value);
    setAccessibleDescription(value);
    // The size hint depends on the value's width, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize PickerField::sizeHint() const
{
    const QFontMetrics metrics(FieldDecoration::valueFont(font()));
    // The wider of the two decides: a 70 px label and a 90 px value give 16 + 90 + 44 = 150 px.
    const int widest = qMax(metrics.horizontalAdvance(m_label), metrics.horizontalAdvance(text()));
    return {kPickerFieldPaddingLeft + widest + kPickerFieldIconArea,
            kPickerFieldLabelRoom + kPickerFieldHeight};
}

QSize PickerField::minimumSizeHint() const
{
    // Leaves 80 px for the value whatever its length, 140 px in all; a longer value is elided when
    // painted.
    return {kPickerFieldPaddingLeft + kPickerFieldIconArea + 80,
            kPickerFieldLabelRoom + kPickerFieldHeight};
}

void PickerField::paintEvent(QPaintEvent*)
{
    const QWidget* themed = parentWidget() ? parentWidget() : this;
    const auto& tokens = velmoraTokens(themed);
    QPainter painter(this);
    const QRectF box = QRectF(rect()).adjusted(0, kPickerFieldLabelRoom, 0, 0);
    FieldDecorationState state;
    state.label = m_label;
    state.focused = hasFocus();
    state.enabled = isEnabled();
    // Fixed at 1, so the label stays floated with or without a value or focus and never lies over
    // the value.
    state.floatProgress = 1;
    state.restingLabelX = kPickerFieldPaddingLeft;
    state.restingLabelCentreY = box.center().y();
    FieldDecoration::paint(painter, themed, box, state);

    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont valueFont = FieldDecoration::valueFont(font());
    painter.setFont(valueFont);
    painter.setPen(isEnabled() ? tokens.textPrimary : tokens.textMuted);
    const QRectF textRect = box.adjusted(kPickerFieldPaddingLeft, 0, -kPickerFieldIconArea, 0);
    // Elided to the very width it is drawn in, so a long value ends before the icon area.
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(valueFont).elidedText(text(), Qt::ElideRight, textRect.width()));
    // In a box 200 px wide the icon area starts at 156 and the icon spans 164 to 186; the 11 is
    // half its height, which centres it on the box rather than on the whole widget.
    const QRectF icon(box.right() - kPickerFieldIconArea + 8, box.center().y() - 11, 22, 22);
    paintMaterialIcon(painter, icon, m_icon, tokens.accent, 22);
}

void PickerField::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void PickerField::changeEvent(QEvent* event)
{
    // The colours are looked up at each paint, so a repaint is enough to take on a new palette.
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace velmora

#include "moc_picker_field.cpp"
