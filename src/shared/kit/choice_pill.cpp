/*
 * Paints a checkable pill by hand and sizes it to its label, icon and padding. The checked state
 * drives the look: it decides the text, the icon, the font weight and the colours. sizeHint and
 * paintEvent both work from metrics(), so the room asked for fits what is drawn. A click leaves
 * the state as it was; the look changes when the page calls setChecked, which leads to
 * checkStateSet and a repaint.
 */
#include "shared/kit/choice_pill.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/drawable_text.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

ChoicePill::ChoicePill(const QString& label, Kind kind, const QString& icon, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_icon(kind == Kind::Archive ? u"archive"_s : icon)
    , m_label(label)
{
    exposeAsChoice(this, kind == Kind::View ? QAccessible::RadioButton : QAccessible::CheckBox);
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

ChoicePill::Metrics ChoicePill::metrics() const
{
    // The values follow the field order of Metrics: height, paddingH, iconSize, iconGap, fontSize.
    return m_kind == Kind::View ? Metrics{40, 16, 18, 8, 13.5} : Metrics{34, 14, 16, 6, 13};
}

QFont ChoicePill::labelFont() const
{
    return fontWithPixelSize(font(), metrics().fontSize,
                             m_filledWhenChosen && isChecked() ? QFont::Bold : QFont::DemiBold);
}

QString ChoicePill::shownIcon() const
{
    if (m_kind == Kind::View)
        return m_icon;
    if (m_kind == Kind::Archive)
        return isChecked() ? u"unarchive"_s : m_icon;
    // A filter without an icon of its own still gains the check mark when chosen; sizeHint has
    // already reserved the room for it.
    return isChecked() ? u"check"_s : m_icon;
}

QSize ChoicePill::sizeHint() const
{
    // Room for the icon either way, so that choosing a filter does not move the others.
    const Metrics m = metrics();
    // The bold label of a filled pill measured either way, for the same reason.
    const QFont sizing =
        m_filledWhenChosen ? fontWithPixelSize(font(), m.fontSize, QFont::Bold) : labelFont();
    const KeptTextMeasure& measure = m_filledWhenChosen ? m_sizingText : m_shownText;
    const qreal label = measure.of(drawableText(text(), sizing), sizing).advance();
    // A filter label 50.4 wide asks for 50 + 1 + 16 + 6 + 28 = 101 by 34 pixels; the added 1 makes
    // up for a width rounded down.
    return {qRound(label) + 1 + m.iconSize + m.iconGap + 2 * m.paddingH, m.height};
}

QSize ChoicePill::minimumSizeHint() const
{
    // Same as the hint, so that a layout does not squeeze the label; paintEvent still copes with a
    // smaller rectangle.
    return sizeHint();
}

void ChoicePill::setChosenText(const QString& label)
{
    m_chosenLabel = label;
    // Applied at once, since the pill may already be checked when the label is given.
    checkStateSet();
}

void ChoicePill::checkStateSet()
{
    // Only a pill with a chosen label swaps it: others keep whatever text their page gave them.
    if (m_chosenLabel.isEmpty())
        return;
    // Unchecking brings back the constructor's label, not a text set later through setText.
    const QString label = isChecked() ? m_chosenLabel : m_label;
    if (label == text())
        return;
    setText(label);
    setAccessibleName(label);
    updateGeometry();
}

void ChoicePill::setFilledWhenChosen(bool filled)
{
    m_filledWhenChosen = filled;
    // The sizing font changes with this flag, so the width has to be asked for again, not just
    // repainted.
    updateGeometry();
    update();
}

void ChoicePill::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const Metrics m = metrics();
    const bool chosen = isChecked();
    const bool filled = chosen && m_filledWhenChosen;
    // The fill goes by precedence: solid accent for a filled chosen pill, 14% accent for another
    // chosen one, 7% under the mouse or with focus, else the faint accent.
    QColor fill = chosen ? withOpacity(tokens.accent, 0.14) : tokens.accentFaint;
    if (filled)
        fill = tokens.accent;
    else if (!chosen && (underMouse() || hasFocus()))
        fill = withOpacity(tokens.accent, 0.07);
    const QColor border = chosen || hasFocus() ? tokens.accent : tokens.inputOutline();
    // Filled, label and icon in the accent's ink (white or black by the readable rule); else at
    // 4.5:1 on the pill's own fill over what lies behind it.
    const QColor ink =
        filled ? filledInk(fill)
               : readableOnFill(chosen ? tokens.accent : tokens.textSecondary, fill, this);
    // Only the icon of a view that is not chosen is muted; otherwise icon and label share one ink.
    const QColor iconInk =
        chosen || m_kind != Kind::View ? ink : readableOnFill(tokens.textMuted, fill, this);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset keeps a one-pixel outline, which is drawn centred on its path, inside
    // the widget.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = m_kind == Kind::View ? 14 : body.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(border, chosen ? 1.4 : 1));
    painter.drawPath(shape);

    const QFont font = labelFont();
    const QString icon = shownIcon();
    const TextMeasure& label = m_shownText.of(drawableText(text(), font), font);
    const qreal iconRoom = icon.isEmpty() ? 0 : m.iconSize + m.iconGap;
    const qreal room = body.width() - 2 * m.paddingH - iconRoom;
    // Centred; a pill given less than its width starts at its padding and ends its label with an
    // ellipsis.
    const bool cut = label.advance() > room + 1;
    // A filter with an icon, 90 wide with a label of 80, has 89 - 28 - 22 = 39 left, so the label
    // is cut to 39. The content is then 61 wide and x is 45 - 30.5 = 14.5, the body's left edge
    // plus the padding.
    const qreal textWidth = cut ? qMax<qreal>(0, room) : label.advance();
    qreal x = body.center().x() - (textWidth + iconRoom) / 2;
    if (!icon.isEmpty()) {
        paintMaterialIcon(painter,
                          QRectF(x, body.center().y() - m.iconSize / 2.0, m.iconSize, m.iconSize),
                          icon, iconInk, m.iconSize);
        x += iconRoom;
    }
    painter.setPen(ink);
    if (!cut) {
        label.draw(painter, QRectF(x, body.top(), textWidth + 1, body.height()),
                   Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    painter.setFont(font);
    painter.drawText(QRectF(x, body.top(), textWidth, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(label.text(), Qt::ElideRight, textWidth));
}

void ChoicePill::keyPressEvent(QKeyEvent* event)
{
    // clickOnEnter sees the key first; what it does not take goes to the base class, which handles
    // Space.
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_choice_pill.cpp"
