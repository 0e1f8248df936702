#pragma once

#include "shared/widgets/width_memo.h"

#include <array>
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

// A page's items (cards, rows) in rows of equal columns, `gap` apart both ways, with widgets only
// for the items in or near the part of the surrounding scroll area in sight: a list of ten
// thousand records costs a screenful of widgets. One column unless a subclass names others
// (CardGrid).
//
// The grid is as high as all its rows without building them. Items of one kind are equally high
// at a given width (their texts are cut to a fixed number of lines), so the grid measures one item
// of each kind, as a layout measures a widget, and sums its rows, each as high as its highest
// item. It measures and places its items itself and holds no layout (see "Measuring a piece" in
// docs/ARCHITECTURE.md): its height is the one heightForWidth gives, at every width.
//
// An item that leaves the room around what is in sight is deleted: a widget shows one record for
// its whole life, never another one's. Items are placed once per change (new items, a width, a
// scroll that brings others near), never once per item, and the keyboard goes through the items
// in their order: Tab from the last item built reaches the next one, which the scroll area then
// brings into sight.
class ItemGrid : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemGrid)

public:
    struct Items {
        int count = 0;
        // Builds item `index` with no parent; the grid takes it.
        std::function<QWidget*(int index)> make;
        // A number from 0 up: items of one kind are equally high at every width. None: every item
        // is of one kind.
        std::function<int(int index)> kindOf = {};
    };

    explicit ItemGrid(int gap, QWidget* parent = nullptr);
    ~ItemGrid() override;

    // Replaces the items: the widgets of the ones before are deleted.
    void setItems(Items items);
    // Widgets the caller built, one per item: each is measured for itself and all are shown (a
    // page that builds every widget itself gets none of the savings above), and the grid keeps
    // them (and deletes them when they are replaced).
    void setWidgets(const QList<QWidget*>& widgets);
    QList<QWidget*> widgets() const { return m_given; }
    // No items; their widgets are deleted.
    void clear();
    // Every item `height` pixels high, whatever it asks for (0: as high as it asks).
    void setFixedItemHeight(int height);

    int count() const { return m_count; }
    int gap() const { return m_gap; }
    // The columns at the width the items were last placed at.
    int columns() const { return m_columns; }
    // The widget of item `index` while it is built, else none.
    QWidget* builtItem(int index) const { return m_built.value(index); }
    // The items built now, in their order.
    QList<QWidget*> builtItems() const;
    // Scrolls the surrounding scroll area so that item `index` is in sight.
    void ensureItemVisible(int index);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    struct Columns {
        int count = 1;
        int itemWidth = 0;
    };
    // The columns of a grid whose contents are `width` pixels wide, and the width of an item.
    virtual Columns columnsAt(int width) const;

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int kindOf(int index) const;
    // The widget an item of `kind` is measured by: one built now, else the one kept for it.
    QWidget* measuredBy(int kind) const;
    // Every kind's height at an item width.
    QList<int> kindHeights(int itemWidth) const;
    int rowHeight(const QList<int>& heights, int row, int columns) const;
    void forgetMeasures();
    // Measures again the items in sight, which told of a change; moves the rest when one changed.
    void remeasureBuilt();

    // Forgets what was measured and placed, and arranges the items anew.
    void restart();
    // Drops every widget of the items set now (deleted later: a click of one may have led here).
    void dropAll();
    void adopt(QWidget* item);
    QWidget* take(int index);
    void drop(int index, QWidget* item);
    // Takes the focus when it is in one of the items about to be hidden.
    void holdFocusFrom(const QList<QWidget*>& leaving);
    void orderFocus();

    bool canArrange() const;
    void arrange();
    void place();
    // The first and last item of the rows in or near sight, or an empty range.
    std::pair<int, int> rangeInSight() const;

    int m_gap = 0;
    int m_count = 0;
    int m_fixedItemHeight = 0;
    std::function<QWidget*(int)> m_make;
    QList<int> m_kinds; // the kind of each made item; empty: one kind
    int m_kindCount = 0;
    QList<QWidget*> m_given;
    QHash<int, QWidget*> m_built;
    // For each kind of made items, an item kept hidden to measure the kind by while none of that
    // kind is built: its index and widget.
    QHash<int, std::pair<int, QWidget*>> m_kept;

    struct KindHeights {
        int itemWidth = -1;
        QList<int> heights;
    };
    mutable std::array<KindHeights, 3> m_kindHeights;
    mutable std::size_t m_nextKindHeights = 0;
    mutable WidthMemo m_heights;

    // Where the items stand at the width they were placed at.
    int m_placedWidth = -1;
    int m_columns = 1;
    int m_itemWidth = 0;
    QList<int> m_rowTops; // one per row and the end

    bool m_aheadDue = false;    // the grid has painted since its items were set
    quint64 m_arrangeRound = 0; // counts arrangements, to spot a nested one
    std::pair<int, int> m_builtRange{0, -1};
    // Declared last, so it goes first: nothing arranges a list that is being destroyed.
    std::unique_ptr<ScrollSight> m_sight;
};

} // namespace velmora
