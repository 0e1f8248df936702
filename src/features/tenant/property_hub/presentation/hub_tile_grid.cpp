/*
 * Fits the general item grid to the hub: it supplies the column count from the level's minimum
 * tile width and keeps room at the bottom for shadows. setTiles() passes the count and the
 * callbacks on to ItemGrid, which asks columnsAt() for the columns.
 */
#include "features/tenant/property_hub/presentation/hub_tile_grid.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/rounded_shadow_effect.h"

#include <algorithm>
#include <cmath>

namespace velmora {

HubTileGrid::HubTileGrid(QWidget* parent)
    : ItemGrid(hub_rules::kGridGap, parent)
{
    setContentsMargins(0, 0, 0, shadowRoom());
}

int HubTileGrid::shadowRoom()
{
    // Switching themes then needs no new layout.
    static const int room = [] {
        // The deepest shadow of both themes counts, rounded up: 20.2 becomes 21. The static keeps
        // the result after the first call.
        qreal below = 0;
        for (const VelmoraTokens* tokens : {&VelmoraTokens::light(), &VelmoraTokens::dark()}) {
            for (const BoxShadow& shadow : tokens->shadows)
                below = std::max(below, RoundedShadowEffect::extentBelow(shadow));
        }
        return int(std::ceil(below));
    }();
    return room;
}

void HubTileGrid::setTiles(int count, int minTileWidth, TileHeight tileHeight, MakeTile make,
                           RebindTile rebind)
{
    // Set before setItems(), since columnsAt() reads it; the floor of 1 keeps out zero and
    // negative widths.
    m_minTileWidth = std::max(1, minTileWidth);
    setItems({.count = count,
              .make = std::move(make),
              .heightAt = std::move(tileHeight),
              .rebind = std::move(rebind)});
}

hub_rules::GridShape HubTileGrid::shape() const
{
    // gridShape() expects the width without margins.
    const QMargins margins = contentsMargins();
    return hub_rules::gridShape(width() - margins.left() - margins.right(), m_minTileWidth);
}

ItemGrid::Columns HubTileGrid::columnsAt(int width) const
{
    const hub_rules::GridShape shape = hub_rules::gridShape(width, m_minTileWidth);
    return {shape.columns, shape.tileWidth};
}

} // namespace velmora

#include "moc_hub_tile_grid.cpp"
