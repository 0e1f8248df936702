#include "features/tenant/communication/presentation/scrolled_card_column.h"

#include "shared/widgets/transparent_scroll_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace velmora {

ScrolledCardColumn::ScrolledCardColumn(int spacing)
    : m_scroll(new QScrollArea())
    , m_column(new QWidget())
    , m_layout(new QVBoxLayout(m_column))
{
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_layout->setContentsMargins(0, 0, 0, 16);
    m_layout->setSpacing(spacing);
    m_layout->addStretch(1);
    setTransparentScrollPage(m_scroll, m_column);
}

void ScrolledCardColumn::setCards(const QList<QWidget*>& cards)
{
    // Everything but the closing stretch.
    while (m_layout->count() > 1) {
        QLayoutItem* item = m_layout->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < cards.size(); ++i)
        m_layout->insertWidget(i, cards.at(i));
}

} // namespace velmora
