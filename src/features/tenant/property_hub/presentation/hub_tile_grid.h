#pragma once

#include "features/tenant/property_hub/domain/property_hub_rules.h"

#include <functional>
#include <memory>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

class QAbstractScrollArea;

namespace velmora {

class ScrollSight;

// The hub's grid of tiles: as many columns as the minimum tile width fits (1 to 5), tiles of one
// height 14 apart. It is as tall as all its rows but holds tiles only for the rows that the
// scroll area around it shows (and one row either side), so a site of ten thousand units costs
// a screenful of tiles. Tiles scrolled out of sight are handed back for the rows scrolled in.
class HubTileGrid final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HubTileGrid)

public:
    // Room below the last row, where the tiles' shadows fade out (the grid clips its
    // children): as far as the shadow of either theme reaches.
    static int shadowRoom();

    // The tile for item `index`: `reused` (a tile scrolled out of sight, or none) shown for that
    // item, or a new one, in which case the grid deletes `reused`.
    using TileFor = std::function<QWidget*(int index, QWidget* reused)>;
    // The height of every tile at a tile width (a tile may need another row when narrow).
    using TileHeight = std::function<int(int tileWidth)>;

    explicit HubTileGrid(QWidget* parent = nullptr);
    ~HubTileGrid() override;

    // Shows `count` items; every tile already built is bound again.
    void setTiles(int count, int minTileWidth, TileHeight tileHeight, TileFor tileFor);
    // Drops every tile (no items).
    void clear();

    int count() const { return m_count; }
    hub_rules::GridShape shape() const;
    // The tiles built now, by item.
    QList<QWidget*> builtTiles() const;
    QWidget* tileAt(int index) const { return m_built.value(index); }
    // Scrolls the surrounding scroll area so that item `index` is in sight.
    void ensureVisible(int index);

    // As tall as all its rows at `width` (the grid keeps its height at that of its width).
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Takes the focus when it is in one of the tiles about to be hidden.
    void holdFocusFrom(const QList<QWidget*>& leaving);
    void arrange();
    void fitHeight();
    // The tiles' height at the grid's width, and at `width`.
    int tileHeight() const;
    int tileHeightAt(int width) const;
    QRect shownArea() const;
    // The items of the rows in sight and one either side (only the rows in sight until the
    // grid has painted its items): first and last, or an empty range.
    std::pair<int, int> rangeInSight() const;
    std::pair<int, int> rangeInSight(int rowsAhead) const;

    int m_count = 0;
    int m_minTileWidth = 1;
    TileHeight m_tileHeight;
    TileFor m_tileFor;
    QHash<int, QWidget*> m_built;
    QList<QWidget*> m_spare;
    bool m_rowsAheadDue = false; // the grid has painted since its items were set
    quint64 m_arrangeRound = 0;  // counts changes of the records, to spot a nested arrangement
    std::pair<int, int> m_builtRange{0, -1};
    // Declared last, so it goes first: nothing arranges a list that is being destroyed.
    std::unique_ptr<ScrollSight> m_sight;
};

} // namespace velmora
