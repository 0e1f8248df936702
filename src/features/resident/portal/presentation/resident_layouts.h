#pragma once

#include <QLayout>
#include <QWidget>

namespace velmora {

// Empties a layout a page refills with its data. The widgets leave at once (hidden and
// unparented, so no search finds them) but are deleted later: the refill may come from inside one
// of their own handlers (a tile that selects another destination).
inline void clearResidentLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout* inner = item->layout()) {
            clearResidentLayout(inner);
        }
        delete item;
    }
}

} // namespace velmora
