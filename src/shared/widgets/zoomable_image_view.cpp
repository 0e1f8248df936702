/*
 * Shows one picture in a graphics scene and scales it by two factors: the fit, worked out from the
 * viewport's size, and the user's zoom on top of it. Wheel and pinch input both multiply the
 * current zoom through setZoom(), which limits it and rebuilds the transform. A resize rebuilds
 * the transform too, keeping the zoom.
 */
#include "shared/widgets/zoomable_image_view.h"

#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QtMath>
#include <QWheelEvent>

namespace velmora {

ZoomableImageView::ZoomableImageView(const QImage& image, QWidget* parent)
    : QGraphicsView(parent)
    , m_item(new QGraphicsPixmapItem(QPixmap::fromImage(image)))
{
    setObjectName(QStringLiteral("secureImageView"));
    setScene(new QGraphicsScene(this));
    // The scene takes ownership of the item and is itself a child of the view, so m_item needs no
    // delete.
    scene()->addItem(m_item);
    m_item->setTransformationMode(Qt::SmoothTransformation);
    scene()->setSceneRect(m_item->boundingRect());
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; border: none; }"));
    viewport()->setAutoFillBackground(false);
    // Without this grab the viewport would receive no QEvent::Gesture for a pinch.
    viewport()->grabGesture(Qt::PinchGesture);
}

void ZoomableImageView::setZoom(qreal zoom)
{
    m_zoom = qBound<qreal>(1, zoom, kMaxZoom);
    applyTransform();
}

void ZoomableImageView::applyTransform()
{
    const QRectF picture = m_item->boundingRect();
    if (picture.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0)
        return;
    // The smaller ratio keeps the whole picture in view: 2000 by 1000 in a viewport of 800 by 600
    // gives 0.4, and zoom 2 makes that 0.8.
    const qreal fit =
        qMin(viewport()->width() / picture.width(), viewport()->height() / picture.height());
    setTransform(QTransform::fromScale(fit * m_zoom, fit * m_zoom));
}

void ZoomableImageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    applyTransform();
}

void ZoomableImageView::wheelEvent(QWheelEvent* event)
{
    // A picture has nothing to scroll through: the wheel zooms, dragging pans.
    const qreal steps = event->angleDelta().y() / 120.0;
    // A usual wheel notch is 120 units, so two notches up from 1 give about 1.32, and two down
    // return to 1.
    setZoom(m_zoom * qPow(1.15, steps));
    event->accept();
}

bool ZoomableImageView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The value is a relative change: 0.1 enlarges by a tenth.
            setZoom(m_zoom * (1 + gesture->value()));
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            // scaleFactor() is the change since the last pinch event, so multiplying step by step
            // adds up to the whole pinch.
            setZoom(m_zoom * pinch->scaleFactor());
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}

} // namespace velmora

#include "moc_zoomable_image_view.cpp"
