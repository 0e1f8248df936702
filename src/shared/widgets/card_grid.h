#pragma once

#include <QList>
#include <QWidget>

namespace velmora {

// Cards in rows of equal columns, sized from the grid's own width (never the window's), `gap`
// apart both ways; every card as wide as the others and as high as the tallest of its row. The
// columns come from a minimum column width (one column per `minimumColumnWidth` pixels, one to
// `maximumColumns`), from a maximum one (the fewest columns that keep every card within it, with
// no most), or from fixed steps where a page's layout names its break points.
//
// The grid measures and places its cards itself and holds no layout: a widget with a layout is
// measured by that layout wherever it sits in another (QWidgetItem asks the layout, never the
// widget's own heightForWidth), so a grid that kept an empty layout beside its own measure was
// given no height at all. Its height is the one heightForWidth gives, at every width.
class CardGrid final : public QWidget {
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

    CardGrid(int minimumColumnWidth, int maximumColumns, int gap, QWidget* parent = nullptr);
    CardGrid(MaximumColumnWidth maximum, int gap, QWidget* parent = nullptr);
    // Steps in any order; below the narrowest, one column.
    CardGrid(QList<Step> steps, int gap, QWidget* parent = nullptr);

    // The columns a grid `width` pixels wide shows.
    static int columnsFor(int width, int minimumColumnWidth, int maximumColumns);
    static int columnsFor(int width, const QList<Step>& steps);
    static int columnsFor(int width, MaximumColumnWidth maximum, int gap);

    // Every card `height` pixels high and exactly (width - (columns - 1) gap) / columns wide,
    // whatever its own minimum and hint.
    void setFixedCardHeight(int height);

    // Replaces the cards; the grid takes ownership and deletes the ones it held.
    void setCards(const QList<QWidget*>& cards);
    QList<QWidget*> cards() const { return m_cards; }
    int columns() const { return m_columns; }

    // As narrow as its widest card: the columns follow the width it is given, so the columns of
    // a wide window never hold a narrower one (nor a stack it is hidden in) wide.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int columnsForWidth(int width) const;
    // What a card of `width` pixels asks for, measured as a layout measures a widget.
    int cardHeight(const QWidget* card, int width) const;
    QList<int> rowHeights(int columns, int cardWidth) const;
    // Lays the cards out over the grid's contents.
    void place();
    // The sizes once measured are stale: the cards changed, or one of them asks for another size.
    void remeasure();

    int m_minimumColumnWidth = 1;
    int m_maximumColumns = 1;
    int m_maximumColumnWidth = 0; // 0: none
    int m_gap = 0;
    QList<Step> m_steps;
    QList<QWidget*> m_cards;
    int m_columns = 0;
    int m_fixedCardHeight = 0; // 0: cards as high as they ask
    // The last height measured, for its width (-1: none).
    mutable int m_measuredWidth = -1;
    mutable int m_measuredHeight = 0;
    // The cards changed since they were placed.
    bool m_placementStale = false;
};

} // namespace velmora
