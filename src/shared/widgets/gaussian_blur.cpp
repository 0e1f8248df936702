#include "shared/widgets/gaussian_blur.h"

#include <QtMath>
#include <vector>

namespace velmora {

namespace {

// One box blur pass of radius `r` along rows (horizontal) or columns, clamping at the edges.
void boxBlurPass(QImage& image, int r, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int window = 2 * r + 1;
    std::vector<QRgb> line(static_cast<size_t>(length));
    // Raw access: scanLine() checks for sharing on every call, which dominates a per-pixel loop.
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int l = 0; l < lines; ++l) {
        auto pixel = [&](int i) -> QRgb& {
            return horizontal ? bits[l * stride + i] : bits[i * stride + l];
        };
        for (int i = 0; i < length; ++i)
            line[static_cast<size_t>(i)] = pixel(i);
        auto at = [&](int i) { return line[static_cast<size_t>(qBound(0, i, length - 1))]; };
        int a = 0, red = 0, green = 0, blue = 0;
        for (int i = -r; i <= r; ++i) {
            const QRgb c = at(i);
            a += qAlpha(c);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
        for (int i = 0; i < length; ++i) {
            pixel(i) = qRgba(red / window, green / window, blue / window, a / window);
            const QRgb out = at(i - r);
            const QRgb in = at(i + r + 1);
            a += qAlpha(in) - qAlpha(out);
            red += qRed(in) - qRed(out);
            green += qGreen(in) - qGreen(out);
            blue += qBlue(in) - qBlue(out);
        }
    }
}

} // namespace

QImage gaussianBlurred(const QImage& image, qreal sigma)
{
    if (image.isNull() || sigma <= 0)
        return image;
    const qreal dpr = image.devicePixelRatio();
    // Work at about a quarter of the sigma in pixels: blur radius 2 per pass is plenty.
    const qreal sigmaPixels = sigma * dpr;
    const qreal reduction = qMax<qreal>(1, sigmaPixels / 2);
    const QSize reduced(qMax(1, qCeil(image.width() / reduction)),
                        qMax(1, qCeil(image.height() / reduction)));
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Three box passes of width w approximate a Gaussian with sigma² = (w² − 1) / 4.
    const qreal reducedSigma = sigmaPixels / reduction;
    const int boxRadius = qMax(1, qRound((qSqrt(4 * reducedSigma * reducedSigma + 1) - 1) / 2));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(work, boxRadius, true);
        boxBlurPass(work, boxRadius, false);
    }
    QImage result = work.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(dpr);
    return result;
}

} // namespace velmora
