/*
 * Draws an outlined button whose icon and label are centred as one group, with a spinner in the
 * icon's place while loading. iconRect is the shared measure: paintEvent places the icon and the
 * label by it, and resizeEvent centres the spinner on it. While m_loading is set, the hover and
 * focus tint is off and key and mouse presses end here before QAbstractButton sees them.
 */
#include "shared/widgets/outlined_button.h"

#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/outlined_look.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/widgets/token_label.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

OutlinedButton::OutlinedButton(const QString& label, const QString& icon, IconTone iconTone,
                               QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_iconTone(iconTone)
    , m_spinner(new ProgressSpinner(kIconSize - 2, 2, this))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the button when the pointer enters or leaves, which the hover tint in
    // paintEvent relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_spinner->setObjectName(QStringLiteral("outlinedButtonSpinner"));
    // A child that is not hidden explicitly would appear together with the button.
    m_spinner->hide();
}

void OutlinedButton::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    m_spinner->setVisible(loading);
    update();
}

QFont OutlinedButton::labelFont() const
{
    return fontWithPixelSize(font(), 14, QFont::Bold);
}

QSize OutlinedButton::sizeHint() const
{
    // A label 60 px wide gives 60 + 2 * 16 + 2 + 18 + 8 = 120 px.
    const int width = QFontMetrics(labelFont()).horizontalAdvance(text()) + 2 * kPaddingH + 2
                      + kIconSize + kIconGap;
    return {width, kHeight};
}

QSize OutlinedButton::minimumSizeHint() const
{
    return sizeHint();
}

QRectF OutlinedButton::iconRect() const
{
    const qreal textWidth = QFontMetricsF(labelFont()).horizontalAdvance(text());
    const qreal contentWidth = textWidth + kIconSize + kIconGap;
    // With a 60 px label in a 120 px button the group is 86 px wide, so the icon starts at 60 - 43
    // = 17 and the label at 17 + 18 + 8 = 43.
    const qreal x = width() / 2.0 - contentWidth / 2;
    return {x, height() / 2.0 - kIconSize / 2.0, qreal(kIconSize), qreal(kIconSize)};
}

void OutlinedButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    const QRect icon = iconRect().toAlignedRect();
    m_spinner->move(icon.center() - QPoint(m_spinner->width() / 2, m_spinner->height() / 2));
}

void OutlinedButton::paintEvent(QPaintEvent*)
{
    // Loading only takes the tint away: outlinedLook still gets the plain isEnabled(), so a
    // loading button keeps its unfaded colours.
    const bool enabled = isEnabled() && !m_loading;
    const OutlinedLook look =
        outlinedLook(this, isEnabled(), isDown(), enabled && (underMouse() || hasFocus()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Half the usual 1.2 px border: the pen is centred on the path, and its outer half would
    // otherwise be cut off at the widget's edge.
    const QRectF body = QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6);
    QPainterPath shape;
    shape.addRoundedRect(body, kRadius, kRadius);
    if (look.fill)
        painter.fillPath(shape, *look.fill);
    painter.setPen(QPen(look.border, hasFocus() ? 1.5 : OutlinedLook::kBorderWidth));
    painter.drawPath(shape);

    const QRectF icon = iconRect();
    if (!m_loading) {
        const QColor iconColor =
            m_iconTone == IconTone::Error && isEnabled() ? brandTheme(this).error : look.ink;
        paintMaterialIcon(painter, icon, m_icon, iconColor, kIconSize);
    }
    painter.setFont(labelFont());
    painter.setPen(look.ink);
    const qreal x = icon.right() + kIconGap;
    painter.drawText(QRectF(x, body.top(), body.right() - x, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

void OutlinedButton::keyPressEvent(QKeyEvent* event)
{
    if (m_loading)
        return;
    // Keys that clickOnEnter does not take go on to the base class, which handles Space.
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void OutlinedButton::mousePressEvent(QMouseEvent* event)
{
    // The event stays accepted, so a press while loading ends here instead of passing to the
    // parent widget.
    if (m_loading)
        return;
    QAbstractButton::mousePressEvent(event);
}

} // namespace velmora

#include "moc_outlined_button.cpp"
