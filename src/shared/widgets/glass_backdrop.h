#pragma once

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
};

} // namespace velmora
