/*
 * Renders a widget into a throwaway image to prepare its first real paint.
 */
#include "shared/widgets/paint_ahead.h"

#include <QImage>
#include <QtMath>
#include <QWidget>

namespace velmora {

void paintAhead(QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    // Rounded up to cover a whole logical pixel: a ratio of 1.25 gives 2 by 2.
    QImage pixel(qCeil(ratio), qCeil(ratio), QImage::Format_ARGB32_Premultiplied);
    pixel.setDevicePixelRatio(ratio);
    widget.render(&pixel);
}

} // namespace velmora
