/*
 * Puts an item grid into a frameless scroll area, which is created without a parent and so has to
 * be handed to an owner.
 */
#include "features/tenant/communication/presentation/scrolled_card_column.h"

#include "shared/widgets/transparent_scroll_page.h"

#include <QScrollArea>

namespace velmora {

ScrolledCardColumn::ScrolledCardColumn(int spacing)
    : m_scroll(new QScrollArea())
    , m_list(new ItemGrid(spacing))
{
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_list->setContentsMargins(0, 0, 0, 16);
    setTransparentScrollPage(m_scroll, m_list);
}

} // namespace velmora
