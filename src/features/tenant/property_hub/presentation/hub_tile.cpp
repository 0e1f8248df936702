/*
 * Sets up the surface that hub tiles share, with its inner space, corner radii and column spacing,
 * and lets a tile outline itself in the colour of a tone.
 */
#include "features/tenant/property_hub/presentation/hub_tile.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/status_tone_color.h"

#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr qreal kHubTileRadius = 24;
constexpr qreal kHubTileWellRadius = 18;
constexpr qreal kHubTileBorderWidth = 1.5;
constexpr qreal kHubTileBorderOpacity = 0.55;

} // namespace

HubTile::HubTile(bool tappable, QWidget* parent)
    : TappableSurface(kInnerSpace, kHubTileRadius, parent)
{
    setTappable(tappable);
    setWellRadius(kHubTileWellRadius);
    column()->setSpacing(8);
}

QVBoxLayout* HubTile::column() const
{
    // The cast holds only while the surface's layout is a QVBoxLayout.
    return static_cast<QVBoxLayout*>(layout());
}

void HubTile::setBorderTone(std::optional<StatusTone> tone)
{
    if (!tone) {
        // Two empty inks take away an outline set earlier.
        setTint(Ink(), Ink());
        return;
    }
    // The outline colour is passed as a function of the tile, so it isn't fixed to the colour
    // valid at this call.
    setTint(
        Ink(),
        [tone = *tone](const QWidget* tile) {
            return withOpacity(statusToneColor(tile, tone), kHubTileBorderOpacity);
        },
        kHubTileBorderWidth);
}

} // namespace velmora

#include "moc_hub_tile.cpp"
