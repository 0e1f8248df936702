#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace velmora {

// A widget that paints a page background glass panels above it can blur. Glass panels look for
// the nearest one among their ancestors.
class GlassBackdrop {
public:
    virtual ~GlassBackdrop() = default;

    // Paints what lies behind `area` (in the backdrop's own coordinates) with `area`'s top-left
    // corner at the painter's origin.
    virtual void paintBackdrop(QPainter& painter, const QRectF& area) const = 0;
    // Changes whenever the picture behind changes (size, theme, content), so panels know when a
    // blurred copy they keep is stale.
    virtual quint64 backdropGeneration() const = 0;
    // Whether the backdrop has no detail finer than a panel's blur (soft gradients only), so
    // that its picture at the blur's reduced resolution already looks blurred.
    virtual bool isSoft() const { return false; }

    // The whole backdrop, `size` large, blurred with `sigma` on a reduced picture (see
    // blurredPainting). Made once per generation and shared by every panel above: each draws its
    // own part of it, so a page of many panels blurs its background once, not once per panel.
    const QImage& blurredBackdrop(const QSizeF& size, qreal devicePixelRatio, qreal sigma) const;

private:
    struct BlurredCopy {
        QImage image;
        quint64 generation = 0;
        QSizeF size;
        qreal devicePixelRatio = 0;
        qreal sigma = 0;
    };
    mutable BlurredCopy m_blurred;
};

} // namespace velmora
