#pragma once

#include "shared/widgets/item_grid.h"

#include <QScrollArea>

namespace velmora {

// A tab's list of cards: a scroll area without a frame over the kit's item grid, the cards
// `spacing` apart from its top, built only in and near sight. The scroll area goes to the tab's
// CommunicationTabArea, which takes ownership.
class ScrolledCardColumn {
public:
    explicit ScrolledCardColumn(int spacing);

    QScrollArea* scrollArea() const { return m_scroll; }
    ItemGrid* list() const { return m_list; }
    // Replaces the cards shown: those of the list before are deleted.
    void setItems(ItemGrid::Items items) { m_list->setItems(std::move(items)); }

private:
    QScrollArea* m_scroll;
    ItemGrid* m_list;
};

} // namespace velmora
