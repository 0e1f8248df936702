#pragma once

#include <QImage>

namespace velmora {

// A Gaussian blur of `image` with the given sigma (in the image's logical pixels). Approximated by
// three box blurs on a reduced copy, which is indistinguishable for soft backgrounds and cheap
// enough to run while a panel scrolls.
QImage gaussianBlurred(const QImage& image, qreal sigma);

} // namespace velmora
