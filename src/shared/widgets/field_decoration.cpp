/*
 * Draws an input field's frame in one pass: the filled box, the outline, then the label. The
 * caller's floatProgress sets the label's size and place and the gap in the outline, so a repaint
 * with a new value moves all three together. Nothing is kept between calls, and the painter's
 * state is restored at the end.
 */
#include "shared/widgets/field_decoration.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace velmora {

QFont FieldDecoration::valueFont(const QFont& base)
{
    return fontWithPixelSize(base, kValuePixelSize, QFont::Normal);
}

void FieldDecoration::paint(QPainter& painter, const QWidget* widget, const QRectF& box,
                            const FieldDecorationState& state)
{
    const auto& tokens = velmoraTokens(widget);
    const QColor error = brandTheme(widget).error;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const qreal outlineWidth = state.focused ? 1.5 : 1.0;
    QColor outline = tokens.inputOutline();
    // An error outranks focus in colour, but the width still follows focus: a focused field with
    // an error has a 1.5 wide error outline.
    if (state.hasError)
        outline = error;
    else if (state.focused)
        outline = tokens.accent;
    if (!state.enabled)
        outline = withOpacity(outline, 0.5);

    // The pen straddles its path, so the path moves in by half the width (0.75 for 1.5) to keep
    // the stroke inside the box.
    const qreal inset = outlineWidth / 2;
    const QRectF shape = box.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(shape, kRadius, kRadius);
    const QColor fill = withOpacity(tokens.glassBorder, 0.22);
    painter.fillPath(path, fill);

    // The label moves and shrinks from its resting place onto the outline.
    const qreal t = state.floatProgress;
    QFont labelFont = fontWithPixelSize(widget->font(), kRestingLabelSize);
    const qreal size = kRestingLabelSize + (kFloatingLabelSize - kRestingLabelSize) * t;
    // Rounded to half pixels: at t = 0.3 the size 14.8 becomes 15.
    labelFont = fontWithPixelSize(labelFont, qRound(size * 2) / 2.0);
    const QFontMetricsF metrics(labelFont);
    const qreal labelX =
        state.restingLabelX + (box.left() + kFloatingLabelX - state.restingLabelX) * t;
    const qreal labelCentre =
        state.restingLabelCentreY + (box.top() - state.restingLabelCentreY) * t;
    const qreal labelWidth = metrics.horizontalAdvance(state.label);

    // This inner save confines the clip to the outline; the label, drawn after the restore, would
    // otherwise lose what lies in the gap.
    painter.save();
    if (!state.label.isEmpty() && t > 0.01) {
        // Cut the outline where the floating label sits.
        QRegion visible(box.toAlignedRect().adjusted(-2, -2, 2, 2));
        // The gap widens with t: for a label 40 wide it is 24 at t = 0.5 and 48 once floated.
        const QRectF gap(labelX - 4, box.top() - 2, (labelWidth + 8) * t, outlineWidth + 4);
        visible -= QRegion(gap.toAlignedRect());
        painter.setClipRegion(visible);
    }
    painter.setPen(QPen(outline, outlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();

    if (!state.label.isEmpty()) {
        QColor labelColour = tokens.textMuted;
        if (state.hasError)
            labelColour = error;
        else if (state.focused && t > 0.5)
            labelColour = tokens.accent;
        // Resting inside the box it reads on the box's fill; floating, on what lies behind.
        labelColour =
            t > 0.5 ? readableOn(labelColour, widget) : readableOnFill(labelColour, fill, widget);
        if (!state.enabled)
            labelColour = withOpacity(labelColour, 0.6);
        painter.setFont(labelFont);
        painter.setPen(labelColour);
        // The width stops at 0 in a box too narrow for the label, and longer text is elided to it.
        const QRectF labelRect(labelX, labelCentre - metrics.height() / 2,
                               qMax<qreal>(0, box.right() - labelX - 12), metrics.height());
        painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(state.label, Qt::ElideRight, labelRect.width()));
    }
    painter.restore();
}

} // namespace velmora
