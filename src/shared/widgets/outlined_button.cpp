#include "shared/widgets/outlined_button.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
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
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_spinner->setObjectName(QStringLiteral("outlinedButtonSpinner"));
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
    return fontWithPixelSize(font(), 14, QFont::DemiBold);
}

QSize OutlinedButton::sizeHint() const
{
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
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, kRadius, kRadius);
    if (isEnabled() && !m_loading && (isDown() || underMouse()))
        painter.fillPath(shape, withOpacity(tokens.textPrimary, isDown() ? 0.1 : 0.05));
    painter.setPen(QPen(hasFocus() ? tokens.accent : tokens.inputOutline(), hasFocus() ? 1.5 : 1));
    painter.drawPath(shape);

    const QRectF icon = iconRect();
    if (!m_loading) {
        const QColor iconColor = m_iconTone == IconTone::Error && isEnabled()
                                     ? brandTheme(this).error
                                     : tokens.textPrimary;
        paintMaterialIcon(painter, icon, m_icon, iconColor, kIconSize);
    }
    painter.setFont(labelFont());
    painter.setPen(tokens.textPrimary);
    const qreal x = icon.right() + kIconGap;
    painter.drawText(QRectF(x, body.top(), body.right() - x, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

void OutlinedButton::keyPressEvent(QKeyEvent* event)
{
    if (m_loading)
        return;
    if (!clickOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void OutlinedButton::mousePressEvent(QMouseEvent* event)
{
    if (m_loading)
        return;
    QAbstractButton::mousePressEvent(event);
}

} // namespace velmora

#include "moc_outlined_button.cpp"
