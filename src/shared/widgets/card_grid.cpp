#include "shared/widgets/card_grid.h"

#include <algorithm>
#include <limits>
#include <QGridLayout>
#include <QResizeEvent>

namespace velmora {

CardGrid::CardGrid(int minimumColumnWidth, int maximumColumns, int gap, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_minimumColumnWidth(std::max(1, minimumColumnWidth))
    , m_maximumColumns(std::max(1, maximumColumns))
    , m_gap(gap)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(gap);
    m_layout->setAlignment(Qt::AlignTop);
}

CardGrid::CardGrid(QList<Step> steps, int gap, QWidget* parent)
    : CardGrid(1, 1, gap, parent)
{
    m_steps = std::move(steps);
}

CardGrid::CardGrid(MaximumColumnWidth maximum, int gap, QWidget* parent)
    : CardGrid(1, 1, gap, parent)
{
    m_maximumColumnWidth = std::max(1, maximum.width);
}

int CardGrid::columnsFor(int width, int minimumColumnWidth, int maximumColumns)
{
    return std::clamp(width / std::max(1, minimumColumnWidth), 1, std::max(1, maximumColumns));
}

int CardGrid::columnsFor(int width, const QList<Step>& steps)
{
    int columns = 1;
    int reached = std::numeric_limits<int>::min();
    for (const Step& step : steps) {
        if (width >= step.fromWidth && step.fromWidth >= reached) {
            reached = step.fromWidth;
            columns = std::max(1, step.columns);
        }
    }
    return columns;
}

int CardGrid::columnsFor(int width, MaximumColumnWidth maximum, int gap)
{
    // n columns hold cards of (width - (n - 1) gap) / n: at most the maximum once
    // n >= (width + gap) / (maximum + gap).
    const int step = std::max(1, maximum.width) + std::max(0, gap);
    return std::max(1, (std::max(0, width) + std::max(0, gap) + step - 1) / step);
}

int CardGrid::columnsForWidth(int width) const
{
    if (!m_steps.isEmpty())
        return columnsFor(width, m_steps);
    if (m_maximumColumnWidth > 0)
        return columnsFor(width, MaximumColumnWidth{m_maximumColumnWidth}, m_gap);
    return columnsFor(width, m_minimumColumnWidth, m_maximumColumns);
}

void CardGrid::setFixedCardHeight(int height)
{
    m_fixedCardHeight = std::max(0, height);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(m_fixedCardHeight > 0);
    setSizePolicy(policy);
    m_columns = 0;
    arrange();
    updateGeometry();
}

void CardGrid::setCards(const QList<QWidget*>& cards)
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
    m_columns = 0;
    arrange();
    updateGeometry();
}

QSize CardGrid::minimumSizeHint() const
{
    if (m_fixedCardHeight > 0)
        return {0, heightForWidth(width())};
    int width = 0;
    for (const QWidget* card : m_cards)
        width = std::max(width, card->minimumSizeHint().width());
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(),
            m_layout->minimumSize().height() + margins.top() + margins.bottom()};
}

QSize CardGrid::sizeHint() const
{
    if (m_fixedCardHeight == 0)
        return QWidget::sizeHint();
    return {width(), heightForWidth(width())};
}

bool CardGrid::hasHeightForWidth() const
{
    return m_fixedCardHeight > 0 || QWidget::hasHeightForWidth();
}

int CardGrid::heightForWidth(int width) const
{
    if (m_fixedCardHeight == 0)
        return QWidget::heightForWidth(width);
    if (m_cards.isEmpty())
        return 0;
    const QMargins margins = contentsMargins();
    const int columns = columnsForWidth(width - margins.left() - margins.right());
    const int rows = int((m_cards.size() + columns - 1) / columns);
    return rows * m_fixedCardHeight + (rows - 1) * m_gap + margins.top() + margins.bottom();
}

void CardGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void CardGrid::placeByHand()
{
    const QRect area = contentsRect();
    const int columns = columnsForWidth(area.width());
    const int cardWidth = std::max(0, (area.width() - (columns - 1) * m_gap) / columns);
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const int row = int(i / columns);
        const int column = int(i % columns);
        m_cards.at(i)->setGeometry(area.x() + column * (cardWidth + m_gap),
                                   area.y() + row * (m_fixedCardHeight + m_gap), cardWidth,
                                   m_fixedCardHeight);
        m_cards.at(i)->show();
    }
    m_columns = columns;
}

void CardGrid::arrange()
{
    if (m_fixedCardHeight > 0) {
        for (QWidget* card : std::as_const(m_cards))
            m_layout->removeWidget(card);
        placeByHand();
        return;
    }
    const int columns = columnsForWidth(contentsRect().width());
    if (columns == m_columns)
        return;
    for (QWidget* card : std::as_const(m_cards))
        m_layout->removeWidget(card);
    for (int column = 0; column < m_layout->columnCount(); ++column)
        m_layout->setColumnStretch(column, 0);
    m_columns = columns;
    for (int column = 0; column < columns; ++column)
        m_layout->setColumnStretch(column, 1);
    // A card given to a hidden grid is shown with it (Qt shows a hidden parent's children that
    // are not hidden themselves): shown now, it would be polished and laid out at once at the
    // size it was made with, and again once the grid is shown and sizes it.
    const bool shown = isVisible();
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        QWidget* card = m_cards.at(i);
        m_layout->addWidget(card, int(i / columns), int(i % columns));
        if (shown || card->isHidden())
            card->show();
    }
}

} // namespace velmora

#include "moc_card_grid.cpp"
