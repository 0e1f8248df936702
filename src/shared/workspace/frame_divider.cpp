/*
 * Paints a horizontal line one pixel high inside the widget's contents margins, looking its colour
 * up at each paint, so a palette change needs only a repaint.
 */
#include "shared/workspace/frame_divider.h"

#include "shared/theme/velmora_tokens.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

FrameDivider::FrameDivider(qreal opacity, QWidget* parent)
    : QWidget(parent)
    , m_opacity(opacity)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(1);
}

void FrameDivider::setInsets(const QMargins& insets)
{
    setContentsMargins(insets);
    // Keeps contentsRect() exactly one pixel high: insets of 8 above and 4 below make the widget
    // 13 high. The side insets only shorten the line.
    setFixedHeight(1 + insets.top() + insets.bottom());
}

void FrameDivider::setOutlined(bool outlined)
{
    m_outlined = outlined;
    update();
}

void FrameDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect line = contentsRect();
    const VelmoraTokens& tokens = velmoraTokens(this);
    painter.fillRect(
        QRect(line.left(), line.top(), line.width(), 1),
        withOpacity(m_outlined ? tokens.inputOutline() : tokens.glassBorder, m_opacity));
}

void FrameDivider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_frame_divider.cpp"
