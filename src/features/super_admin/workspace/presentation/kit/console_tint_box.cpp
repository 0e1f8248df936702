/*
 * Paints a rounded box in colours that a caller's function picks from the theme's tokens. Each
 * paint calls `tint()` afresh, so no colour is kept between paints.
 */
#include "features/super_admin/workspace/presentation/kit/console_tint_box.h"

#include "shared/theme/velmora_tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

ConsoleTintBox::ConsoleTintBox(const QString& name, Tints tints, qreal radius, QWidget* parent)
    : QFrame(parent)
    , m_tints(std::move(tints))
    , m_radius(radius)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
}

ConsoleTintBox::Tint ConsoleTintBox::tint() const
{
    // `m_tints` must hold a function: calling an empty std::function throws.
    return m_tints(velmoraTokens(this));
}

void ConsoleTintBox::paintEvent(QPaintEvent*)
{
    const Tint colours = tint();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the 1-wide outline inside the widget: at a width of 100
    // its centre runs from 0.5 to 99.5.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, m_radius, m_radius);
    painter.fillPath(shape, colours.fill);
    if (colours.border.isValid() && colours.border.alpha() > 0) {
        painter.setPen(QPen(colours.border, 1));
        painter.drawPath(shape);
    }
}

} // namespace velmora

#include "moc_console_tint_box.cpp"
