/*
 * Makes a whole glass panel act as one button. A left release inside it, or Enter or Space while
 * it has focus, emits `tapped` and then runs the callback. `setTint` stores colours that
 * `paintEvent` lays over the base panel.
 */
#include "features/super_admin/tenants/presentation/console_tap_card.h"

#include "shared/widgets/accessible_roles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

ConsoleTapCard::ConsoleTapCard(std::function<void()> onTap, int padding, qreal radius,
                               QWidget* parent)
    : GlassSurface(padding, radius, parent)
    , m_onTap(std::move(onTap))
{
    exposeAsButton(this);
    setCursor(Qt::PointingHandCursor);
    // Lets the card take focus by Tab and by click; without focus no key would reach
    // `keyPressEvent`.
    setFocusPolicy(Qt::StrongFocus);
}

void ConsoleTapCard::setTint(const QColor& fill, const QColor& border, qreal borderWidth)
{
    m_fill = fill;
    m_border = border;
    m_borderWidth = borderWidth;
    update();
}

void ConsoleTapCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The release position decides: dragging off the card before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Signal and callback both fire for one tap, so an action belongs on one of them only.
        emit tapped();
        if (m_onTap)
            m_onTap();
        return;
    }
    GlassSurface::mouseReleaseEvent(event);
}

void ConsoleTapCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        emit tapped();
        if (m_onTap)
            m_onTap();
        return;
    }
    GlassSurface::keyPressEvent(event);
}

void ConsoleTapCard::paintEvent(QPaintEvent* event)
{
    GlassSurface::paintEvent(event);
    // Default-constructed colours are invalid, so an untinted card stops here.
    if (!m_fill.isValid() && !m_border.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path. Insetting by half the width, 0.75 for a border of 1.5,
    // keeps its outer edge inside the widget.
    const QRectF area = QRectF(rect()).adjusted(m_borderWidth / 2, m_borderWidth / 2,
                                                -m_borderWidth / 2, -m_borderWidth / 2);
    QPainterPath path;
    path.addRoundedRect(area, 18, 18);
    if (m_fill.isValid())
        painter.fillPath(path, m_fill);
    if (m_border.isValid() && m_borderWidth > 0) {
        painter.setPen(QPen(m_border, m_borderWidth));
        painter.drawPath(path);
    }
}

} // namespace velmora

#include "moc_console_tap_card.cpp"
