#include "shared/widgets/gaussian_blur.h"

#include <QPainter>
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

// How much smaller than the device pixels the blur may work: a blur radius of about 2 per pass
// is plenty, so the reduced sigma is about 2.
qreal reductionFor(qreal sigmaPixels)
{
    return qMax<qreal>(1, sigmaPixels / 2);
}

// Three box passes of width w approximate a Gaussian with sigma² = (w² − 1) / 4.
void blurReduced(QImage& work, qreal reducedSigma)
{
    const int boxRadius = qMax(1, qRound((qSqrt(4 * reducedSigma * reducedSigma + 1) - 1) / 2));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(work, boxRadius, true);
        boxBlurPass(work, boxRadius, false);
    }
}

} // namespace

QImage gaussianBlurred(const QImage& image, qreal sigma)
{
    if (image.isNull() || sigma <= 0)
        return image;
    const qreal dpr = image.devicePixelRatio();
    const qreal sigmaPixels = sigma * dpr;
    const qreal reduction = reductionFor(sigmaPixels);
    const QSize reduced(qMax(1, qCeil(image.width() / reduction)),
                        qMax(1, qCeil(image.height() / reduction)));
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blurReduced(work, sigmaPixels / reduction);
    QImage result = work.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(dpr);
    return result;
}

QImage blurredPainting(const QSizeF& size, qreal devicePixelRatio, qreal sigma,
                       const std::function<void(QPainter&)>& paint)
{
    const qreal sigmaPixels = sigma * devicePixelRatio;
    const qreal reduction = reductionFor(sigmaPixels);
    const qreal scale = devicePixelRatio / reduction;
    const QSize reduced(qMax(1, qCeil(size.width() * scale)),
                        qMax(1, qCeil(size.height() * scale)));
    QImage work(reduced, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::transparent);
    {
        QPainter painter(&work);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        paint(painter);
    }
    if (sigma > 0)
        blurReduced(work, sigmaPixels / reduction);
    return work;
}

} // namespace velmora
