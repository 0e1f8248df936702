#pragma once

#include <functional>
#include <QImage>

class QPainter;

namespace velmora {

// A Gaussian blur of `image` with the given sigma (in the image's logical pixels). Approximated by
// three box blurs on a reduced copy, which is indistinguishable for soft backgrounds and cheap
// enough to run while a panel scrolls.
QImage gaussianBlurred(const QImage& image, qreal sigma);

// The same blur of what `paint` draws over an area of `size` logical pixels, painted straight at
// the reduced resolution the blur works at (no full-size picture, no down-scaling). The result
// stays small: draw it stretched over the area with smooth scaling.
QImage blurredPainting(const QSizeF& size, qreal devicePixelRatio, qreal sigma,
                       const std::function<void(QPainter&)>& paint);
// What blurredPainting paints before it blurs: the picture at the reduced resolution a blur of
// `sigma` works at. For a picture with no detail finer than the blur (soft gradients), this is
// the blurred picture already.
QImage reducedPainting(const QSizeF& size, qreal devicePixelRatio, qreal sigma,
                       const std::function<void(QPainter&)>& paint);

} // namespace velmora
