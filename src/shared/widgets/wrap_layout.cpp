/*
 * Places items left to right in rows, starting a new row when the next item would not fit. One
 * routine, arrange(), does the work for both questions Qt asks: heightForWidth() runs it without
 * moving anything, and setGeometry() runs it again to place the items. Both therefore break rows
 * alike at the same width. Items that report themselves empty, such as hidden widgets, take no
 * room and no gap.
 */
#include "shared/widgets/wrap_layout.h"

#include <QWidget>

namespace velmora {

WrapLayout::WrapLayout(int spacing, Qt::Alignment rowAlignment, QWidget* parent)
    : QLayout(parent)
    , m_rowAlignment(rowAlignment)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout()
{
    // The layout owns its items; takeAt() returns null once the list is empty, which ends the
    // loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrapLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int WrapLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* WrapLayout::itemAt(int index) const
{
    // An index out of range gives null, which Qt relies on when it walks a layout's items until
    // none is left.
    return m_items.value(index);
}

QLayoutItem* WrapLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations WrapLayout::expandingDirections() const
{
    return {};
}

bool WrapLayout::hasHeightForWidth() const
{
    return true;
}

int WrapLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrapLayout::minimumSize() const
{
    // Each item can have a row to itself, so the widest one sets the minimum width; the height for
    // several rows comes from heightForWidth().
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize WrapLayout::sizeHint() const
{
    // On one row when there is room for it.
    int width = 0;
    int height = 0;
    int visible = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
        ++visible;
    }
    width += qMax(0, visible - 1) * spacing();
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void WrapLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    struct Row {
        QList<QLayoutItem*> items;
        int width = 0;
        int height = 0;
    };
    // Starting with one empty row keeps last() valid; it is skipped below if no item is shown.
    QList<Row> rows(1);
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // An item wider than the area is cut to its width, so it fills a row instead of running
        // past the edge.
        const QSize hint =
            item->sizeHint().boundedTo(QSize(qMax(1, area.width()), QWIDGETSIZE_MAX));
        Row& row = rows.last();
        const int needed = row.items.isEmpty() ? hint.width() : row.width + gap + hint.width();
        // With width 100 and gap 8, items of 40, 40 and 30 give 40, then 88, then 126, so the
        // third starts a new row. The first item of a row is accepted whatever its width.
        if (!row.items.isEmpty() && needed > area.width()) {
            rows.append(Row{{item}, hint.width(), hint.height()});
            continue;
        }
        row.items.append(item);
        row.width = needed;
        row.height = qMax(row.height, hint.height());
    }
    int y = area.top();
    for (const Row& row : rows) {
        if (row.items.isEmpty())
            continue;
        int x = area.left();
        // QRect::right() is the last column inside the area, hence the 1.
        if (m_rowAlignment & Qt::AlignRight)
            x = area.right() + 1 - row.width;
        else if (m_rowAlignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - row.width) / 2;
        for (QLayoutItem* item : row.items) {
            // This must be the same bound as in the first pass, or the items would not add up to
            // row.width.
            const QSize hint =
                item->sizeHint().boundedTo(QSize(qMax(1, area.width()), QWIDGETSIZE_MAX));
            if (apply)
                item->setGeometry(QRect(QPoint(x, (m_rowAlignment & Qt::AlignTop)
                                                      ? y
                                                      : y + (row.height - hint.height()) / 2),
                                        hint));
            x += hint.width() + gap;
        }
        y += row.height + gap;
    }
    const QMargins margins = contentsMargins();
    // The loop leaves a gap after the last row, taken off here: two rows of 20 with gap 8 bring y
    // to 56, giving 48. Without rows the result would be negative, so it stops at 0.
    return qMax(0, y - gap - area.top()) + margins.top() + margins.bottom();
}

} // namespace velmora
