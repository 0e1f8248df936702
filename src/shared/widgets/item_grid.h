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
// The grid is as high as all its rows without building them. Items of one kind are about equally
// high at a given width, so the grid measures one item of each kind, as a layout measures a
// widget, and sums its rows, each as high as its highest item. An item built is measured for
// itself: one that asks for another height than its kind's (a name wrapped onto a second line),
// or that asks for another later, stands at its own height and moves the items below it. It
// measures and places its items itself and holds no layout (see "Measuring a piece" in
// docs/ARCHITECTURE.md): its height is the one heightForWidth gives, at every width.
//
// An item that leaves the room around what is in sight is deleted: a widget shows one record for
// its whole life, never another one's. Items are placed once per change (new items, a width, a
// scroll that brings others near), never once per item, and the keyboard goes through the items
// in their order: Tab from the last item built reaches the next one, which the scroll area then
// brings into sight, and so on to the end of the list. A reader is told it is a list and how many
// items it holds ("N öğe"), built or not.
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
        // Every item's height at an item width, where the page knows it without measuring (tiles
        // drawn to a height of their own); none: the items are measured.
        std::function<int(int itemWidth)> heightAt = {};
        // Shows item `index` in `item`, a widget of this list scrolled out of sight (or of the
        // list set before), and says whether it could: a list whose widgets take another record
        // cheaply keeps those that leave sight for the items that come into it. None: every item
        // gets a widget of its own, deleted once it leaves.
        std::function<bool(QWidget* item, int index)> rebind = {};
        // What names the record item `index` shows, the same in every list of the page (its id).
        // A list set with names in place of one set with names keeps, for each record still in
        // it, the height it stood at (measured, or its kind's) until it is built and measured
        // again: a reload of the same records (after a change to one of them) moves nothing in
        // sight. None: the list is measured afresh.
        std::function<QString(int index)> keyOf = {};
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
    // Whether the items' heights are given, not measured (a fixed height, or Items::heightAt).
    bool heightsGiven() const { return m_fixedItemHeight > 0 || bool(m_heightAt); }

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
    // What a reader is told of the list besides its items: how many it holds.
    QString countText() const;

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
    // Item `index`'s height at `itemWidth`: its own where it was measured at that width, else the
    // one held from the list before at that width, else its kind's.
    int itemHeight(const QList<int>& heights, int index, int itemWidth) const;
    // Whether some items stand at heights of their own (measured, or held) at `itemWidth`.
    bool ownHeightsAt(int itemWidth) const;
    int rowHeight(const QList<int>& heights, int row, int columns, int itemWidth) const;
    void forgetMeasures();
    // Measures `items` at the placed width; true when one asks for another height than it stands
    // at (the rows are then placed again).
    bool measureOwn(const QList<int>& indexes);
    // Measures again the items in sight, which told of a change; moves the rest when one changed.
    void remeasureBuilt();
    void countChanged();

    // Heights held over from the list before, by the new list's positions, at the item width
    // they stood at.
    struct HeldHeights {
        int itemWidth = -1;
        QHash<int, int> heights;
    };
    // The heights the items of this list stand at now, by their keys, for a list set with keys
    // next; none where this one has none.
    QHash<QString, int> standingHeights() const;
    // Forgets what was measured and placed, holds `held`, and arranges the items anew.
    void restart(HeldHeights held);
    // Drops every widget of the items set now (deleted later: a click of one may have led here),
    // or, with `keepSpare`, keeps those built, hidden, for the next list's items (rebind).
    void dropAll(bool keepSpare = false);
    void adopt(QWidget* item);
    QWidget* take(int index);
    void drop(int index, QWidget* item);
    // Takes the focus when it is in one of the items about to be hidden.
    void holdFocusFrom(const QList<QWidget*>& leaving);
    void orderFocus();

    bool canArrange() const;
    void arrange();
    // One look at what is in sight: true when an item built asked for another height, so the
    // rows moved and what is in sight must be looked at again.
    bool arrangeOnce(bool lastPass);
    // Places the rows at the grid's width; true when they were placed anew.
    bool place();
    // The first and last item of the rows in or near sight, or an empty range.
    std::pair<int, int> rangeInSight() const;
    // A row and where it starts, kept at its place in the view while rows above it change.
    struct Anchor {
        int row = -1; // none
        int top = 0;
    };
    // The row at the top of the view, as the rows stand now.
    Anchor anchorInSight() const;
    void keepAnchorInPlace();

    int m_gap = 0;
    int m_count = 0;
    int m_fixedItemHeight = 0;
    std::function<QWidget*(int)> m_make;
    std::function<int(int)> m_heightAt;
    std::function<bool(QWidget*, int)> m_rebind;
    std::function<QString(int)> m_keyOf;
    // Widgets out of sight waiting for another item (rebind), hidden.
    QList<QWidget*> m_spare;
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
    // The items measured for themselves that ask for another height than their kind's, at the
    // item width `m_ownWidth`.
    QHash<int, int> m_ownHeights;
    int m_ownWidth = -1;
    // The heights the items stood at in the list set before, until they are measured at that
    // width (each goes once its item is).
    HeldHeights m_held;

    // Where the items stand at the width they were placed at.
    int m_placedWidth = -1;
    int m_columns = 1;
    int m_itemWidth = 0;
    QList<int> m_rowTops; // one per row and the end

    Anchor m_anchor;            // held while the rows are placed again
    bool m_aheadDue = false;    // the grid has painted since its items were set
    quint64 m_arrangeRound = 0; // counts arrangements, to spot a nested one
    std::pair<int, int> m_builtRange{0, -1};
    // Declared last, so it goes first: nothing arranges a list that is being destroyed.
    std::unique_ptr<ScrollSight> m_sight;
};

} // namespace velmora
