/*
 * Keeps one reduced picture of the backdrop and makes it again when the generation, size, pixel
 * ratio or sigma differs from those it was made with.
 */
#include "shared/widgets/glass_backdrop.h"

#include "shared/widgets/gaussian_blur.h"

namespace velmora {

// The reference names the cached picture itself, so a later call with other values replaces what
// it shows.
const QImage& GlassBackdrop::blurredBackdrop(const QSizeF& size, qreal devicePixelRatio,
                                             qreal sigma) const
{
    const quint64 generation = backdropGeneration();
    BlurredCopy& copy = m_blurred;
    if (!copy.image.isNull() && copy.generation == generation && copy.size == size
        && copy.devicePixelRatio == devicePixelRatio && copy.sigma == sigma)
        return copy.image;
    const auto paint = [&](QPainter& painter) {
        paintBackdrop(painter, QRectF(QPointF(0, 0), size));
    };
    copy.image = isSoft() ? reducedPainting(size, devicePixelRatio, sigma, paint)
                          : blurredPainting(size, devicePixelRatio, sigma, paint);
    copy.generation = generation;
    copy.size = size;
    copy.devicePixelRatio = devicePixelRatio;
    copy.sigma = sigma;
    return copy.image;
}

} // namespace velmora
