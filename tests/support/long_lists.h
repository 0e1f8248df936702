#pragma once

#include "shared/widgets/item_grid.h"
#include "shared/widgets/pending_layouts.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidgetItem>

namespace velmora::testing {

// The scroll area a list lies in.
inline QAbstractScrollArea* scrollAreaOf(const QWidget* list)
{
    for (QWidget* above = list->parentWidget(); above; above = above->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(above))
            return area;
    }
    return nullptr;
}

// Scrolls the list's scroll area to `fraction` of its range (0 the top, 1 the end), as a person
// drags the bar, and lets the list build what comes into sight.
inline void scrollListTo(const ItemGrid* list, double fraction)
{
    // The scroll area takes the list's height once the layouts it waits for have run.
    settlePendingLayouts();
    QScrollBar* bar = scrollAreaOf(list)->verticalScrollBar();
    bar->setValue(bar->minimum() + int(fraction * (bar->maximum() - bar->minimum())));
    QCoreApplication::processEvents();
}

// The items of the list standing wholly in the part of its scroll area in sight, in their order.
inline QList<QWidget*> itemsWhollyInSight(const ItemGrid* list)
{
    QWidget* viewport = scrollAreaOf(list)->viewport();
    QList<QWidget*> seen;
    for (QWidget* item : list->builtItems()) {
        const QRect box(item->mapTo(viewport, QPoint(0, 0)), item->size());
        if (item->isVisible() && viewport->rect().contains(box))
            seen.append(item);
    }
    return seen;
}

// The built items of a list that stand otherwise than they ask, as a layout measures them: in one
// column each as high as it asks (a list measures one item of each kind for all of that kind, so
// an item whose text wrapped would be squeezed or stretched), in several at least as high (an
// item stands as high as the highest of its row).
inline QStringList itemsNotAtTheirHeight(const ItemGrid* list)
{
    QStringList found;
    for (QWidget* item : list->builtItems()) {
        const QWidgetItem asLaidOut(item);
        const int asked = asLaidOut.hasHeightForWidth() ? asLaidOut.heightForWidth(item->width())
                                                        : asLaidOut.sizeHint().height();
        const bool fits = list->columns() > 1 ? item->height() >= asked : item->height() == asked;
        if (!fits)
            found << QStringLiteral("%1 asks %2 px, stands %3 px")
                         .arg(item->objectName())
                         .arg(asked)
                         .arg(item->height());
    }
    return found;
}

} // namespace velmora::testing
