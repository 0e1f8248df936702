#include "shared/widgets/item_grid.h"

#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/scroll_sight.h"

#include <algorithm>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWidgetItem>

namespace velmora {

namespace {

// What `item` asks for at `width`, measured as a layout measures a widget (its own layout's
// measure where it has one), whether it is shown or not: the grid keeps the room of its hidden
// items (see adopt).
int heightAsLaidOut(const QWidget* item, int width)
{
    const QWidgetItem asLaidOut(const_cast<QWidget*>(item));
    const int asked = asLaidOut.hasHeightForWidth() ? asLaidOut.heightForWidth(width)
                                                    : asLaidOut.sizeHint().height();
    return std::max(asked, asLaidOut.minimumSize().height());
}

} // namespace

ItemGrid::ItemGrid(int gap, QWidget* parent)
    : QWidget(parent)
    , m_gap(std::max(0, gap))
    , m_sight(std::make_unique<ScrollSight>(this, [this] { arrange(); }))
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // It holds the focus of an item that leaves sight, and Tab goes on from it to the items.
    setFocusPolicy(Qt::ClickFocus);
    // Read as a list of its count of items (accessible_roles).
    installAccessibleRoles();
}

ItemGrid::~ItemGrid() = default;

void ItemGrid::setItems(Items items)
{
    // The same records again: each keeps the height it stood at, so that nothing moves before
    // those in sight are measured.
    const QHash<QString, int> stood = items.keyOf ? standingHeights() : QHash<QString, int>();
    const int stoodWidth = m_itemWidth;
    // A list whose widgets take other records keeps those of the list before for the new one.
    dropAll(bool(items.rebind));
    m_make = std::move(items.make);
    m_heightAt = std::move(items.heightAt);
    m_rebind = std::move(items.rebind);
    m_keyOf = std::move(items.keyOf);
    m_count = m_make ? std::max(0, items.count) : 0;
    m_kindCount = m_count > 0 ? 1 : 0;
    QList<int> firstOfKind{0};
    if (items.kindOf && m_count > 0) {
        firstOfKind.clear();
        m_kinds.resize(m_count);
        for (int index = 0; index < m_count; ++index) {
            const int kind = std::max(0, items.kindOf(index));
            m_kinds[index] = kind;
            if (kind >= firstOfKind.size())
                firstOfKind.resize(kind + 1, -1);
            if (firstOfKind.at(kind) < 0)
                firstOfKind[kind] = index;
        }
        m_kindCount = int(firstOfKind.size());
    }
    // The first item of each kind, kept to measure its kind by until one is built in sight (the
    // first of all is in sight as a list opens). Polished as it will be shown: a style may give
    // it other sizes. Items of given heights are measured by nothing.
    for (int kind = 0; kind < m_kindCount && !heightsGiven(); ++kind) {
        const int index = firstOfKind.value(kind, -1);
        if (index < 0)
            continue;
        QWidget* item = m_make(index);
        adopt(item);
        item->hide();
        item->ensurePolished();
        m_kept.insert(kind, {index, item});
    }
    HeldHeights held;
    if (!stood.isEmpty()) {
        held.itemWidth = stoodWidth;
        for (int index = 0; index < m_count; ++index) {
            const auto height = stood.constFind(m_keyOf(index));
            if (height != stood.cend())
                held.heights.insert(index, *height);
        }
    }
    restart(std::move(held));
    countChanged();
}

QHash<QString, int> ItemGrid::standingHeights() const
{
    QHash<QString, int> stood;
    if (!m_keyOf || !m_given.isEmpty() || heightsGiven() || m_count == 0 || m_itemWidth <= 0)
        return stood;
    const QList<int> heights = kindHeights(m_itemWidth);
    stood.reserve(m_count);
    for (int index = 0; index < m_count; ++index)
        stood.insert(m_keyOf(index), itemHeight(heights, index, m_itemWidth));
    return stood;
}

void ItemGrid::setWidgets(const QList<QWidget*>& widgets)
{
    dropAll();
    m_given = widgets;
    m_count = int(widgets.size());
    m_kindCount = m_count;
    // A widget given to a hidden grid is shown with it: shown now, it would be polished and laid
    // out at once at the size it was made with, and again once the grid is shown and places it.
    for (QWidget* widget : widgets)
        adopt(widget);
    restart(HeldHeights());
    countChanged();
}

void ItemGrid::clear()
{
    dropAll();
    restart(HeldHeights());
    countChanged();
}

QString ItemGrid::countText() const
{
    return QString::number(m_count) + QStringLiteral(" öğe");
}

void ItemGrid::countChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void ItemGrid::restart(HeldHeights held)
{
    forgetMeasures();
    m_held = std::move(held);
    m_anchor = {};
    m_builtRange = {0, -1};
    m_aheadDue = false;
    ++m_arrangeRound;
    updateGeometry();
    arrange();
    m_sight->arrangeLater();
    update();
}

void ItemGrid::setFixedItemHeight(int height)
{
    m_fixedItemHeight = std::max(0, height);
    forgetMeasures();
    updateGeometry();
    arrange();
}

void ItemGrid::dropAll(bool keepSpare)
{
    // Out of the records first: hiding the item that has the focus (the one just clicked) moves
    // the focus on, which may scroll and so arrange the grid again meanwhile.
    holdFocusFrom(m_built.values());
    const QHash<int, QWidget*> built = std::exchange(m_built, {});
    const QHash<int, std::pair<int, QWidget*>> kept = std::exchange(m_kept, {});
    const QList<QWidget*> given = std::exchange(m_given, {});
    QList<QWidget*> spare = std::exchange(m_spare, {});
    m_count = 0;
    m_kindCount = 0;
    m_make = {};
    m_heightAt = {};
    m_rebind = {};
    m_keyOf = {};
    m_kinds.clear();
    ++m_arrangeRound;
    // Gone from the page at once, deleted once the event that replaced them has returned: a
    // click of one of them may have led here.
    const auto discard = [](QWidget* item) {
        item->hide();
        item->setParent(nullptr);
        item->deleteLater();
    };
    for (QWidget* item : given)
        discard(item);
    if (!given.isEmpty())
        return; // the built ones were among them
    for (const auto& [index, item] : kept)
        discard(item);
    spare += built.values();
    if (keepSpare) {
        for (QWidget* item : std::as_const(spare))
            item->hide();
        m_spare = spare;
        return;
    }
    for (QWidget* item : std::as_const(spare))
        discard(item);
}

void ItemGrid::adopt(QWidget* item)
{
    // Measured as a layout measures it whether it is shown or not (a layout gives a hidden
    // widget no room unless it keeps it).
    QSizePolicy policy = item->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    item->setSizePolicy(policy);
    if (item->parentWidget() != this)
        item->setParent(this);
}

int ItemGrid::kindOf(int index) const
{
    if (!m_given.isEmpty())
        return index;
    return m_kinds.isEmpty() ? 0 : m_kinds.at(index);
}

QWidget* ItemGrid::measuredBy(int kind) const
{
    if (!m_given.isEmpty())
        return m_given.value(kind);
    // The one kept, else the first built: the same item while the list stays where it is, so a
    // kind's measure does not change with the order the hash holds its items in.
    const auto kept = m_kept.constFind(kind);
    if (kept != m_kept.cend())
        return kept->second;
    int first = -1;
    for (auto it = m_built.cbegin(); it != m_built.cend(); ++it) {
        if (kindOf(it.key()) == kind && (first < 0 || it.key() < first))
            first = it.key();
    }
    return first >= 0 ? m_built.value(first) : nullptr;
}

QWidget* ItemGrid::take(int index)
{
    if (!m_given.isEmpty())
        return m_given.at(index);
    const int kind = kindOf(index);
    const auto kept = m_kept.constFind(kind);
    if (kept != m_kept.cend() && kept->first == index) {
        QWidget* item = kept->second;
        m_kept.remove(kind);
        return item;
    }
    while (!m_spare.isEmpty()) {
        QWidget* spare = m_spare.takeLast();
        if (m_rebind && m_rebind(spare, index))
            return spare;
        // Not a widget for this list's items: gone (later, as any widget that leaves).
        spare->setParent(nullptr);
        spare->deleteLater();
    }
    QWidget* item = m_make(index);
    adopt(item);
    return item;
}

void ItemGrid::drop(int index, QWidget* item)
{
    item->hide();
    if (!m_given.isEmpty())
        return;
    if (m_rebind) {
        m_spare.append(item);
        return;
    }
    // The last of its kind stays, hidden, to measure its kind by.
    const int kind = kindOf(index);
    if (!m_kept.contains(kind) && !measuredBy(kind)) {
        m_kept.insert(kind, {index, item});
        return;
    }
    // Deleted later: the event that scrolled it away may still be on its way through it.
    item->deleteLater();
}

void ItemGrid::holdFocusFrom(const QList<QWidget*>& leaving)
{
    // Hidden with the focus, an item would hand it on to the window's next widget (an item of
    // another place, or the sidebar), which then shows it. The grid keeps it instead: it draws
    // nothing for it, and Tab goes on from here.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == this || !isAncestorOf(focused))
        return;
    const bool leaves = std::any_of(leaving.begin(), leaving.end(), [focused](QWidget* item) {
        return item == focused || item->isAncestorOf(focused);
    });
    if (leaves)
        setFocus(Qt::OtherFocusReason);
}

void ItemGrid::orderFocus()
{
    // A widget joins the end of its window's focus chain when it is made (or taken from another
    // window), wherever it lies: the items' own order is put back after the grid, the first
    // item first, each item's widgets in the order they were made.
    QWidget* previous = this;
    const QList<QWidget*> items = builtItems();
    for (QWidget* item : items) {
        QList<QWidget*> widgets{item};
        widgets += item->findChildren<QWidget*>();
        for (QWidget* widget : std::as_const(widgets)) {
            if (widget->isWindow() || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

QList<QWidget*> ItemGrid::builtItems() const
{
    QList<int> indexes = m_built.keys();
    std::sort(indexes.begin(), indexes.end());
    QList<QWidget*> items;
    items.reserve(indexes.size());
    for (int index : std::as_const(indexes))
        items.append(m_built.value(index));
    return items;
}

ItemGrid::Columns ItemGrid::columnsAt(int width) const
{
    return {1, std::max(0, width)};
}

QList<int> ItemGrid::kindHeights(int itemWidth) const
{
    for (const KindHeights& measured : m_kindHeights) {
        if (measured.itemWidth == itemWidth)
            return measured.heights;
    }
    KindHeights& slot = m_kindHeights.at(m_nextKindHeights);
    m_nextKindHeights = (m_nextKindHeights + 1) % m_kindHeights.size();
    slot.itemWidth = itemWidth;
    slot.heights.resize(m_kindCount);
    for (int kind = 0; kind < m_kindCount; ++kind) {
        const QWidget* item = heightsGiven() ? nullptr : measuredBy(kind);
        slot.heights[kind] = m_fixedItemHeight > 0 ? m_fixedItemHeight
                             : m_heightAt          ? m_heightAt(itemWidth)
                             : item                ? heightAsLaidOut(item, itemWidth)
                                                   : 0;
    }
    return slot.heights;
}

int ItemGrid::itemHeight(const QList<int>& heights, int index, int itemWidth) const
{
    if (itemWidth == m_ownWidth) {
        const auto own = m_ownHeights.constFind(index);
        if (own != m_ownHeights.cend())
            return *own;
    }
    if (itemWidth == m_held.itemWidth) {
        const auto held = m_held.heights.constFind(index);
        if (held != m_held.heights.cend())
            return *held;
    }
    return heights.value(kindOf(index));
}

bool ItemGrid::ownHeightsAt(int itemWidth) const
{
    return (itemWidth == m_ownWidth && !m_ownHeights.isEmpty())
           || (itemWidth == m_held.itemWidth && !m_held.heights.isEmpty());
}

int ItemGrid::rowHeight(const QList<int>& heights, int row, int columns, int itemWidth) const
{
    if (m_kindCount == 1 && !ownHeightsAt(itemWidth))
        return heights.value(0);
    int height = 0;
    const int end = std::min(m_count, (row + 1) * columns);
    for (int index = row * columns; index < end; ++index)
        height = std::max(height, itemHeight(heights, index, itemWidth));
    return height;
}

void ItemGrid::forgetMeasures()
{
    for (KindHeights& measured : m_kindHeights)
        measured.itemWidth = -1;
    m_heights.forget();
    m_ownHeights.clear();
    m_ownWidth = -1;
    m_held = {};
    m_placedWidth = -1;
}

bool ItemGrid::measureOwn(const QList<int>& indexes)
{
    if (heightsGiven() || !m_given.isEmpty() || m_placedWidth < 0)
        return false;
    const QList<int> heights = kindHeights(m_itemWidth);
    const Anchor anchor = anchorInSight();
    m_ownWidth = m_itemWidth;
    bool changed = false;
    for (int index : indexes) {
        QWidget* item = m_built.value(index);
        if (!item)
            continue;
        item->ensurePolished();
        const int was = itemHeight(heights, index, m_itemWidth);
        const int asked = heightAsLaidOut(item, m_itemWidth);
        // Measured now, it no longer stands at the height held from the list before.
        if (m_itemWidth == m_held.itemWidth)
            m_held.heights.remove(index);
        // Only those unlike their kind are held: a list of one kind keeps its plain sum.
        if (asked == heights.value(kindOf(index)))
            m_ownHeights.remove(index);
        else
            m_ownHeights.insert(index, asked);
        changed = changed || asked != was;
    }
    if (changed) {
        // The rows move; the grid's height at this width is another. The row at the top of the
        // view as it was is kept in place once the rows are placed again.
        if (m_anchor.row < 0)
            m_anchor = anchor;
        m_heights.forget();
        m_placedWidth = -1;
        updateGeometry();
    }
    return changed;
}

void ItemGrid::remeasureBuilt()
{
    // An item asks for another size (new data), or one was shown or hidden. Only those in sight
    // can have changed: the others are measured as they are built.
    if (heightsGiven() || m_built.isEmpty() || m_placedWidth < 0)
        return;
    if (m_given.isEmpty()) {
        if (measureOwn(m_built.keys()))
            arrange();
        return;
    }
    // Widgets the page built are each their own kind.
    const QList<int> heights = kindHeights(m_itemWidth);
    bool changed = false;
    for (auto it = m_built.cbegin(); it != m_built.cend() && !changed; ++it)
        changed = heightAsLaidOut(it.value(), m_itemWidth) != heights.value(kindOf(it.key()));
    if (!changed)
        return;
    forgetMeasures();
    updateGeometry();
    arrange();
}

QSize ItemGrid::minimumSizeHint() const
{
    int width = 0;
    for (int kind = 0; kind < m_kindCount; ++kind) {
        if (QWidget* item = measuredBy(kind))
            width = std::max(width, QWidgetItem(item).minimumSize().width());
    }
    const QMargins margins = contentsMargins();
    // No height of its own: a layout asks heightForWidth for the width it gives.
    return {width + margins.left() + margins.right(), 0};
}

QSize ItemGrid::sizeHint() const
{
    int width = 0;
    for (int kind = 0; kind < m_kindCount; ++kind) {
        if (QWidget* item = measuredBy(kind))
            width = std::max(width, QWidgetItem(item).sizeHint().width());
    }
    const QMargins margins = contentsMargins();
    width = std::max(width + margins.left() + margins.right(), this->width());
    return {width, heightForWidth(width)};
}

bool ItemGrid::hasHeightForWidth() const
{
    return true;
}

int ItemGrid::heightForWidth(int width) const
{
    if (const std::optional<int> known = m_heights.find(width))
        return *known;
    const QMargins margins = contentsMargins();
    const Columns columns = columnsAt(std::max(0, width - margins.left() - margins.right()));
    const int perRow = std::max(1, columns.count);
    const int rows = (m_count + perRow - 1) / perRow;
    qint64 height = 0;
    if (rows > 0) {
        const QList<int> heights = kindHeights(columns.itemWidth);
        if (m_kindCount == 1 && !ownHeightsAt(columns.itemWidth)) {
            height = qint64(rows) * heights.value(0);
        } else {
            for (int row = 0; row < rows; ++row)
                height += rowHeight(heights, row, perRow, columns.itemWidth);
        }
        height += qint64(rows - 1) * m_gap + margins.top() + margins.bottom();
    }
    // Far beyond any list a page shows; a widget cannot be higher.
    const int bounded = int(std::min<qint64>(height, QWIDGETSIZE_MAX));
    m_heights.remember(width, bounded);
    return bounded;
}

bool ItemGrid::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        remeasureBuilt();
    } else if (event->type() == QEvent::ContentsRectChange || event->type() == QEvent::FontChange
               || event->type() == QEvent::StyleChange) {
        // Every item may ask for another size now: the kinds are measured again.
        forgetMeasures();
        updateGeometry();
        arrange();
    }
    return QWidget::event(event);
}

void ItemGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
    m_sight->arrangeLater();
}

void ItemGrid::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    arrange();
    m_sight->arrangeLater();
}

void ItemGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_sight->follow();
    arrange();
}

void ItemGrid::paintEvent(QPaintEvent*)
{
    // Painted with other items in sight than those built (the page moved the grid without a
    // resize or a scroll reaching it), or before the room ahead was built: built right after
    // this frame.
    m_aheadDue = true;
    if (m_count > 0 && rangeInSight() != m_builtRange)
        m_sight->arrangeLater();
}

bool ItemGrid::canArrange() const
{
    // A grid in a page not shown yet arranges once its page has laid it out (a page built ahead is
    // painted ahead at its size); one hidden itself arranges when it is shown.
    return m_count > 0 && !isHidden() && (isVisible() || testAttribute(Qt::WA_Resized));
}

bool ItemGrid::place()
{
    const QRect area = contentsRect();
    if (m_placedWidth == area.width())
        return false;
    const Columns columns = columnsAt(area.width());
    m_columns = std::max(1, columns.count);
    m_itemWidth = std::max(0, columns.itemWidth);
    if (m_itemWidth != m_ownWidth) {
        // Measured at another width: the items are measured again as they are built.
        m_ownHeights.clear();
        m_ownWidth = m_itemWidth;
    }
    const int rows = (m_count + m_columns - 1) / m_columns;
    const QList<int> heights = kindHeights(m_itemWidth);
    m_rowTops.resize(rows + 1);
    qint64 top = area.top();
    for (int row = 0; row < rows; ++row) {
        m_rowTops[row] = int(top);
        top = std::min<qint64>(top + rowHeight(heights, row, m_columns, m_itemWidth) + m_gap,
                               QWIDGETSIZE_MAX);
    }
    m_rowTops[rows] = int(top);
    m_placedWidth = area.width();
    return true;
}

std::pair<int, int> ItemGrid::rangeInSight() const
{
    // Widgets the page built are all shown: they cost what they cost already, and the page
    // counts on each being shown.
    if (!m_given.isEmpty())
        return {0, m_count - 1};
    const int rows = int(m_rowTops.size()) - 1;
    QRect area = m_sight->areaInSight();
    if (area.isEmpty() || rows <= 0 || m_placedWidth < 0)
        return {0, -1};
    // Half a screen either way once the items in sight have painted, so that a turn of the wheel
    // shows items already laid out, and Tab from the last item in sight finds the next one.
    if (m_aheadDue) {
        const int ahead =
            (m_sight->area() ? m_sight->area()->viewport()->height() : area.height()) / 2;
        area.adjust(0, -ahead, 0, ahead);
    }
    const auto tops = m_rowTops.cbegin();
    const auto lastTop = tops + rows;
    int firstRow = std::max(0, int(std::upper_bound(tops, lastTop, area.top()) - tops) - 1);
    int lastRow = int(std::upper_bound(tops, lastTop, area.bottom()) - tops) - 1;
    if (lastRow < firstRow)
        return {0, -1};
    const QRect seen = m_aheadDue ? m_sight->areaInSight() : QRect();
    if (!seen.isEmpty()) {
        // At least a row either way of those in sight, however high the rows: Tab always finds
        // the next item built.
        const int firstSeen = int(std::upper_bound(tops, lastTop, seen.top()) - tops) - 1;
        const int lastSeen = int(std::upper_bound(tops, lastTop, seen.bottom()) - tops) - 1;
        firstRow = std::max(0, std::min(firstRow, firstSeen - 1));
        lastRow = std::min(rows - 1, std::max(lastRow, lastSeen + 1));
    }
    return {firstRow * m_columns, std::min(m_count, (lastRow + 1) * m_columns) - 1};
}

void ItemGrid::arrange()
{
    if (!canArrange())
        return;
    m_sight->follow();
    // An item built that asks for another height than its kind's moves those below it: the rows
    // are placed again and what is in sight looked at again (a few times at most: each pass
    // holds the heights of the items built in the passes before).
    for (int pass = 0; pass < 4 && arrangeOnce(pass == 3); ++pass) {
    }
    keepAnchorInPlace();
}

ItemGrid::Anchor ItemGrid::anchorInSight() const
{
    const QRect seen = m_sight->areaInSight();
    const int rows = int(m_rowTops.size()) - 1;
    if (!m_sight->area() || seen.isEmpty() || rows <= 0 || m_placedWidth != contentsRect().width())
        return {};
    const auto tops = m_rowTops.cbegin();
    const int row =
        std::clamp(int(std::upper_bound(tops, tops + rows, seen.top()) - tops) - 1, 0, rows - 1);
    return {row, m_rowTops.at(row)};
}

void ItemGrid::keepAnchorInPlace()
{
    const Anchor anchor = std::exchange(m_anchor, {});
    if (anchor.row < 0 || !m_sight->area())
        return;
    place();
    if (anchor.row >= m_rowTops.size() - 1)
        return;
    // Rows above the one at the top of the view changed height: the view follows that row, so
    // what a person looks at stays where it was.
    const int shift = m_rowTops.at(anchor.row) - anchor.top;
    if (shift == 0)
        return;
    QScrollBar* bar = m_sight->area()->verticalScrollBar();
    bar->setValue(bar->value() + shift);
}

bool ItemGrid::arrangeOnce(bool lastPass)
{
    const bool newWidth = place();
    const auto [first, last] = rangeInSight();

    // Items out of the room in sight leave the records before they are hidden (see dropAll); an
    // arrangement made meanwhile stands.
    const quint64 round = ++m_arrangeRound;
    QList<std::pair<int, QWidget*>> leaving;
    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it.key() < first || it.key() > last) {
            leaving.append({it.key(), it.value()});
            it = m_built.erase(it);
        } else {
            ++it;
        }
    }
    QList<QWidget*> leavingItems;
    for (const auto& [index, item] : std::as_const(leaving))
        leavingItems.append(item);
    holdFocusFrom(leavingItems);
    if (round != m_arrangeRound)
        return false;

    bool builtChanged = !leaving.isEmpty();
    QList<int> made;
    for (int index = first; index <= last; ++index) {
        if (!m_built.contains(index)) {
            m_built.insert(index, take(index));
            made.append(index);
            builtChanged = true;
        }
    }
    // Those built now, or all of them at a new width, are measured for themselves before they
    // are placed.
    const bool moved = measureOwn(newWidth ? m_built.keys() : made);
    // Dropped once those in sight are built, so that the kinds keep their measures in them.
    for (const auto& [index, item] : std::as_const(leaving))
        drop(index, item);
    if (moved && !lastPass) {
        if (builtChanged && m_given.isEmpty())
            orderFocus();
        return true;
    }
    if (place())
        m_sight->arrangeLater(); // moved on the last pass: what is in sight is looked at again

    const int left = contentsRect().x();
    for (int index = first; index <= last; ++index) {
        QWidget* item = m_built.value(index);
        const int row = index / m_columns;
        const int column = index % m_columns;
        const QRect box(left + column * (m_itemWidth + m_gap), m_rowTops.at(row), m_itemWidth,
                        m_rowTops.at(row + 1) - m_rowTops.at(row) - m_gap);
        if (item->geometry() != box)
            item->setGeometry(box);
        if (item->isHidden())
            item->show();
    }
    m_builtRange = {first, last};
    // The widgets a page built joined the focus chain in their order already.
    if (builtChanged && m_given.isEmpty())
        orderFocus();
    return false;
}

void ItemGrid::ensureItemVisible(int index)
{
    if (index < 0 || index >= m_count)
        return;
    m_sight->follow();
    if (!m_sight->area() || !m_sight->area()->viewport()->isAncestorOf(this))
        return;
    place();
    const int row = index / m_columns;
    QWidget* viewport = m_sight->area()->viewport();
    const int top = mapTo(viewport, QPoint(0, m_rowTops.at(row))).y();
    const int bottom = mapTo(viewport, QPoint(0, m_rowTops.at(row + 1) - m_gap)).y();
    QScrollBar* bar = m_sight->area()->verticalScrollBar();
    if (top < 0)
        bar->setValue(bar->value() + top);
    else if (bottom > viewport->height())
        bar->setValue(bar->value() + std::min(top, bottom - viewport->height()));
}

} // namespace velmora

#include "moc_item_grid.cpp"
