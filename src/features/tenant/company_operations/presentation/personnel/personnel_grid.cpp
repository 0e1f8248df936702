/*
 * Places the cards in equal columns whose number follows the grid's width. setCards() and
 * resizeEvent() both end in arrange(), which moves cards only when the column count differs from
 * m_columns, so a resize within one count leaves them where they are.
 */
#include "features/tenant/company_operations/presentation/personnel/personnel_grid.h"

#include "features/tenant/company_operations/domain/personnel_rules.h"

#include <algorithm>
#include <QGridLayout>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace velmora {

PersonnelGrid::PersonnelGrid(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    setObjectName(u"personnelGrid"_s);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(personnel_rules::kCardGap);
    m_layout->setAlignment(Qt::AlignTop);
}

// The cards passed in must be new widgets, since those held so far are all marked for deletion.
void PersonnelGrid::setCards(const QList<QWidget*>& cards)
{
    for (QWidget* card : std::as_const(m_cards)) {
        m_layout->removeWidget(card);
        // Gone from the page at once, deleted once the event that replaced it has returned.
        card->hide();
        card->setParent(nullptr);
        card->deleteLater();
    }
    m_cards = cards;
    for (QWidget* card : cards)
        card->setParent(this);
    // Zero never equals a real column count, so arrange() cannot return early and places the new
    // cards.
    m_columns = 0;
    arrange();
}

QSize PersonnelGrid::minimumSizeHint() const
{
    int width = 0;
    for (const QWidget* card : m_cards)
        width = std::max(width, card->minimumSizeHint().width());
    return {width, m_layout->minimumSize().height()};
}

void PersonnelGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PersonnelGrid::arrange()
{
    const int columns = personnel_rules::columnsFor(width());
    if (columns == m_columns)
        return;
    for (QWidget* card : std::as_const(m_cards))
        m_layout->removeWidget(card);
    // QGridLayout does not give up columns, so going from three to two would leave the third
    // stretched and empty without this reset.
    for (int column = 0; column < m_layout->columnCount(); ++column)
        m_layout->setColumnStretch(column, 0);
    m_columns = columns;
    for (int column = 0; column < columns; ++column)
        m_layout->setColumnStretch(column, 1);
    // With three columns, card 4 goes to row 1, column 1.
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        m_layout->addWidget(m_cards.at(i), int(i / columns), int(i % columns));
        m_cards.at(i)->show();
    }
}

} // namespace velmora

#include "moc_personnel_grid.cpp"
