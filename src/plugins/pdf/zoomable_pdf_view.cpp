/*
 * Shows pages in a column fitted to the width until the user zooms. Ctrl with the wheel, a native
 * zoom gesture and a pinch each become a factor for zoomBy(), which goes over to a custom zoom and
 * keeps it in bounds. Resizing cuts the rounded outline anew, and a palette change brings the tray
 * colour back in line with the theme.
 */
#include "plugins/pdf/zoomable_pdf_view.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"

#include <QGestureEvent>
#include <QNativeGestureEvent>
#include <QPainterPath>
#include <QPinchGesture>
#include <QtMath>
#include <QWheelEvent>

namespace velmora {

ZoomablePdfView::ZoomablePdfView(QWidget* parent)
    : QPdfView(parent)
{
    setObjectName(QStringLiteral("securePdfView"));
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    setPageSpacing(12);
    setDocumentMargins(QMargins(12, 12, 12, 12));
    setFrameShape(QFrame::NoFrame);
    // Without the grab, no pinch would reach viewportEvent() as a Gesture event.
    viewport()->grabGesture(Qt::PinchGesture);
    applyBackground();
}

void ZoomablePdfView::zoomBy(qreal factor)
{
    const qreal current = zoomFactor();
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(qBound(kMinZoom, current * factor, kMaxZoom));
}

void ZoomablePdfView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A usual wheel notch is 120 units, so one up multiplies the zoom by 1.15 and one down
        // divides it by 1.15; smaller deltas give smaller steps.
        zoomBy(qPow(1.15, event->angleDelta().y() / 120.0));
        event->accept();
        return;
    }
    QPdfView::wheelEvent(event);
}

bool ZoomablePdfView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The value is a change, not a scale: 0.1 gives a factor of 1.1.
            zoomBy(1 + gesture->value());
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            zoomBy(pinch->scaleFactor());
            return true;
        }
    }
    return QPdfView::viewportEvent(event);
}

void ZoomablePdfView::resizeEvent(QResizeEvent* event)
{
    QPdfView::resizeEvent(event);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void ZoomablePdfView::applyBackground()
{
    // The view fills around the pages with the palette's dark role; a faint tint of the surface
    // reads as a tray in both themes.
    const BrandTheme& theme = brandTheme(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Dark, blend(theme.canvas, velmoraTokens(this).accentFaint));
    setPalette(colours);
}

void ZoomablePdfView::changeEvent(QEvent* event)
{
    QPdfView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        const BrandTheme& theme = brandTheme(this);
        // setPalette() in applyBackground() raises PaletteChange again; the colour then matches
        // already, which ends the recursion.
        if (palette().color(QPalette::Dark) != blend(theme.canvas, velmoraTokens(this).accentFaint))
            applyBackground();
    }
}

} // namespace velmora

#include "moc_zoomable_pdf_view.cpp"
