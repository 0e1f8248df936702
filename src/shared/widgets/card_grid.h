#pragma once

#include "shared/widgets/item_grid.h"

#include <QList>

namespace velmora {

// Cards in rows of equal columns, sized from the grid's own width (never the window's), `gap`
// apart both ways; every card as wide as the others and as high as the tallest of its row. The
// columns come from a minimum column width (one column per `minimumColumnWidth` pixels, one to
// `maximumColumns`), from a maximum one (the fewest columns that keep every card within it, with
// no most), from a fixed one (as many cards of that width as fit, from the left), or from fixed
// steps where a page's layout names its break points.
//
// An ItemGrid: cards the grid builds (setItems) are built only in and near sight; cards a page
// built all at once (setCards) are each measured for itself and all shown. Either way the grid
// measures and places them itself, with no layout, once per change.
class CardGrid final : public ItemGrid {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CardGrid)

public:
    // From `fromWidth` pixels on, `columns` columns.
    struct Step {
        int fromWidth;
        int columns;
    };

    // No card wider than `width` pixels.
    struct MaximumColumnWidth {
        int width;
    };

    // Every card exactly `width` pixels wide.
    struct FixedColumnWidth {
        int width;
    };

    CardGrid(int minimumColumnWidth, int maximumColumns, int gap, QWidget* parent = nullptr);
    CardGrid(MaximumColumnWidth maximum, int gap, QWidget* parent = nullptr);
    CardGrid(FixedColumnWidth fixed, int gap, QWidget* parent = nullptr);
    // Steps in any order; below the narrowest, one column.
    CardGrid(QList<Step> steps, int gap, QWidget* parent = nullptr);

    // The columns a grid `width` pixels wide shows.
    static int columnsFor(int width, int minimumColumnWidth, int maximumColumns);
    static int columnsFor(int width, const QList<Step>& steps);
    static int columnsFor(int width, MaximumColumnWidth maximum, int gap);
    static int columnsFor(int width, FixedColumnWidth fixed, int gap);

    // Every card `height` pixels high and exactly (width - (columns - 1) gap) / columns wide (or
    // its fixed width), whatever its own minimum and hint.
    void setFixedCardHeight(int height) { setFixedItemHeight(height); }

    // Replaces the cards with cards the page built; the grid takes ownership and deletes the
    // ones it held.
    void setCards(const QList<QWidget*>& cards) { setWidgets(cards); }
    QList<QWidget*> cards() const { return widgets(); }

protected:
    Columns columnsAt(int width) const override;

private:
    int m_minimumColumnWidth = 1;
    int m_maximumColumns = 1;
    int m_maximumColumnWidth = 0; // 0: none
    int m_fixedColumnWidth = 0;   // 0: none
    QList<Step> m_steps;
};

} // namespace velmora
