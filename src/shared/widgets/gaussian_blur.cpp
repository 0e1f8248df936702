#include "shared/widgets/gaussian_blur.h"

#include <QPainter>
#include <QtMath>
#include <vector>

namespace velmora {

namespace {

// One box blur pass of radius `r` along rows (horizontal) or columns, clamping at the edges.
// The hot loop of every glass panel and shadow: the line is copied with its clamped edges
// around it, and the divisions are looked up, so the loop does only adds and loads.
template <bool Horizontal> void boxBlurPass(QImage& image, int r)
{
    const int lines = Horizontal ? image.height() : image.width();
    const int length = Horizontal ? image.width() : image.height();
    const int window = 2 * r + 1;
    std::vector<int> quotient(size_t(255 * window + 1));
    for (size_t sum = 0; sum < quotient.size(); ++sum)
        quotient[sum] = int(sum) / window;
    std::vector<QRgb> line(size_t(length + 2 * r + 1));
    // Raw access: scanLine() checks for sharing on every call, which dominates a per-pixel loop.
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype step = Horizontal ? 1 : stride;
    for (int l = 0; l < lines; ++l) {
        QRgb* first = bits + (Horizontal ? l * stride : l);
        // line[k] holds the pixel at k - r, clamped to the line.
        for (int k = 0; k < int(line.size()); ++k)
            line[size_t(k)] = first[qBound(0, k - r, length - 1) * step];
        int a = 0, red = 0, green = 0, blue = 0;
        for (int k = 0; k < window; ++k) {
            const QRgb c = line[size_t(k)];
            a += qAlpha(c);
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
        for (int i = 0; i < length; ++i) {
            first[i * step] = qRgba(quotient[size_t(red)], quotient[size_t(green)],
                                    quotient[size_t(blue)], quotient[size_t(a)]);
            const QRgb out = line[size_t(i)];
            const QRgb in = line[size_t(i + window)];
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
        boxBlurPass<true>(work, boxRadius);
        boxBlurPass<false>(work, boxRadius);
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

QImage reducedPainting(const QSizeF& size, qreal devicePixelRatio, qreal sigma,
                       const std::function<void(QPainter&)>& paint)
{
    const qreal scale = devicePixelRatio / reductionFor(sigma * devicePixelRatio);
    const QSize reduced(qMax(1, qCeil(size.width() * scale)),
                        qMax(1, qCeil(size.height() * scale)));
    QImage work(reduced, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::transparent);
    QPainter painter(&work);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    paint(painter);
    return work;
}

QImage blurredPainting(const QSizeF& size, qreal devicePixelRatio, qreal sigma,
                       const std::function<void(QPainter&)>& paint)
{
    QImage work = reducedPainting(size, devicePixelRatio, sigma, paint);
    if (sigma > 0) {
        const qreal sigmaPixels = sigma * devicePixelRatio;
        blurReduced(work, sigmaPixels / reductionFor(sigmaPixels));
    }
    return work;
}

} // namespace velmora
