/*
 * Paints a rounded box in colours fixed at construction and offers a column for its children.
 */
#include "features/tenant/payments/presentation/tone_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velmora {

ToneBox::ToneBox(QColor fill, QColor border, qreal borderWidth, qreal radius, int padding,
                 QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_border(border)
    , m_borderWidth(borderWidth)
    , m_radius(radius)
    , m_column(new QVBoxLayout(this))
{
    // The padding counts from the widget's edge, so the outline lies within it: 14 with a 3 pixel
    // outline leaves 11 clear.
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(8);
}

void ToneBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so half its width is taken off each side to keep the outline from
    // being clipped.
    const qreal inset = m_borderWidth / 2;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_radius, m_radius);
    painter.fillPath(shape, m_fill);
    // The check is needed because QPen treats width 0 as a one-pixel line, not as none.
    if (m_borderWidth > 0) {
        painter.setPen(QPen(m_border, m_borderWidth));
        painter.drawPath(shape);
    }
}

} // namespace velmora

#include "moc_tone_box.cpp"
