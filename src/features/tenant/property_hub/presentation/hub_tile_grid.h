#pragma once

#include "features/tenant/property_hub/domain/property_hub_rules.h"
#include "shared/widgets/item_grid.h"

#include <functional>

namespace velmora {

// The hub's grid of tiles: the kit's item grid with as many columns as the level's minimum tile
// width fits (1 to 5), tiles of one height 14 apart, and room below the last row for the tiles'
// shadows. Tiles only for the rows in and near sight; a level whose tiles take another record
// (the units) keeps those scrolled out of sight for the rows scrolled in.
class HubTileGrid final : public ItemGrid {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HubTileGrid)

public:
    // Room below the last row, where the tiles' shadows fade out (the grid clips its
    // children): as far as the shadow of either theme reaches.
    static int shadowRoom();

    // The tile for item `index`, new.
    using MakeTile = std::function<QWidget*(int index)>;
    // Shows item `index` in `tile`, one scrolled out of sight; false where it cannot.
    using RebindTile = std::function<bool(QWidget* tile, int index)>;
    // The height of every tile at a tile width (a tile may need another row when narrow).
    using TileHeight = std::function<int(int tileWidth)>;

    explicit HubTileGrid(QWidget* parent = nullptr);

    // Shows `count` items in tiles at least `minTileWidth` wide.
    void setTiles(int count, int minTileWidth, TileHeight tileHeight, MakeTile make,
                  RebindTile rebind = {});

    hub_rules::GridShape shape() const;
    // The tiles built now, by item.
    QList<QWidget*> builtTiles() const { return builtItems(); }
    QWidget* tileAt(int index) const { return builtItem(index); }
    // Scrolls the surrounding scroll area so that item `index` is in sight.
    void ensureVisible(int index) { ensureItemVisible(index); }

protected:
    Columns columnsAt(int width) const override;

private:
    int m_minTileWidth = 1;
};

} // namespace velmora
