/*
 * Lays out a list of owned cards by hand, without a QLayout. heightForWidth() tells the parent's
 * layout how high the rows are, and place() sets the geometry; both take the columns from
 * rules::gridFor(), so the announced height matches the placed rows.
 */
#include "features/tenant/service_contracts/presentation/service_contract_grid.h"

#include "features/tenant/service_contracts/domain/service_contract_rules.h"

namespace velmora {

namespace rules = service_contract_rules;

ServiceContractGrid::ServiceContractGrid(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ServiceContractGrid::setCards(const QList<QWidget*>& cards)
{
    // The old cards are deleted first, so the new list must not contain any of them.
    qDeleteAll(m_cards);
    m_cards = cards;
    for (QWidget* card : m_cards) {
        card->setParent(this);
        card->show();
    }
    updateGeometry();
    place();
}

int ServiceContractGrid::heightForWidth(int width) const
{
    if (m_cards.isEmpty())
        return 0;
    const int columns = rules::gridFor(width).columns;
    // Rounds up: five cards in three columns give (5 + 2) / 3 = 2 rows, thus two card heights and
    // one gap.
    const int rows = int((m_cards.size() + columns - 1) / columns);
    return rows * rules::kCardHeight + (rows - 1) * rules::kGridGap;
}

QSize ServiceContractGrid::sizeHint() const
{
    const int width = qMax(320, this->width());
    return {width, heightForWidth(width)};
}

void ServiceContractGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void ServiceContractGrid::place()
{
    const rules::ContractGrid grid = rules::gridFor(width());
    // With three columns, card 4 falls in row 1, column 1.
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const int row = int(i / grid.columns);
        const int column = int(i % grid.columns);
        m_cards.at(i)->setGeometry(column * (grid.cardWidth + rules::kGridGap),
                                   row * (rules::kCardHeight + rules::kGridGap), grid.cardWidth,
                                   rules::kCardHeight);
    }
}

} // namespace velmora

#include "moc_service_contract_grid.cpp"
