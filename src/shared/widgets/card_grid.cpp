#include "shared/widgets/card_grid.h"

#include <algorithm>
#include <limits>
#include <QEvent>
#include <QResizeEvent>
#include <QWidgetItem>

namespace velmora {

CardGrid::CardGrid(int minimumColumnWidth, int maximumColumns, int gap, QWidget* parent)
    : QWidget(parent)
    , m_minimumColumnWidth(std::max(1, minimumColumnWidth))
    , m_maximumColumns(std::max(1, maximumColumns))
    , m_gap(gap)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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
    remeasure();
}

void CardGrid::setCards(const QList<QWidget*>& cards)
{
    for (QWidget* card : std::as_const(m_cards)) {
        // Gone from the page at once, deleted once the event that replaced it has returned.
        card->hide();
        card->setParent(nullptr);
        card->deleteLater();
    }
    m_cards = cards;
    // A card given to a hidden grid is shown with it (Qt shows a hidden parent's children that
    // are not hidden themselves): shown now, it would be polished and laid out at once at the
    // size it was made with, and again once the grid is shown and sizes it.
    const bool shown = isVisible();
    for (QWidget* card : cards) {
        card->setParent(this);
        if (shown || card->isHidden())
            card->show();
    }
    remeasure();
}

QSize CardGrid::minimumSizeHint() const
{
    int width = 0;
    for (const QWidget* card : m_cards)
        width = std::max(width, QWidgetItem(const_cast<QWidget*>(card)).minimumSize().width());
    const QMargins margins = contentsMargins();
    // No height of its own: a layout asks heightForWidth for the width it gives.
    return {width + margins.left() + margins.right(), 0};
}

QSize CardGrid::sizeHint() const
{
    int width = 0;
    for (const QWidget* card : m_cards)
        width = std::max(width, QWidgetItem(const_cast<QWidget*>(card)).sizeHint().width());
    const QMargins margins = contentsMargins();
    width = std::max(width + margins.left() + margins.right(), this->width());
    return {width, heightForWidth(width)};
}

bool CardGrid::hasHeightForWidth() const
{
    return true;
}

int CardGrid::heightForWidth(int width) const
{
    if (width == m_measuredWidth)
        return m_measuredHeight;
    const QMargins margins = contentsMargins();
    const int inner = std::max(0, width - margins.left() - margins.right());
    const int columns = columnsForWidth(inner);
    const int cardWidth = std::max(0, (inner - (columns - 1) * m_gap) / columns);
    int height = 0;
    const QList<int> rows = rowHeights(columns, cardWidth);
    for (int row : rows)
        height += row;
    if (!rows.isEmpty())
        height += int(rows.size() - 1) * m_gap + margins.top() + margins.bottom();
    m_measuredWidth = width;
    m_measuredHeight = height;
    return height;
}

int CardGrid::cardHeight(const QWidget* card, int width) const
{
    if (m_fixedCardHeight > 0)
        return m_fixedCardHeight;
    // As a layout measures a widget: its own layout's measure where it has one, its bounds.
    const QWidgetItem item(const_cast<QWidget*>(card));
    if (item.isEmpty())
        return 0;
    const int asked =
        item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
    return std::max(asked, item.minimumSize().height());
}

QList<int> CardGrid::rowHeights(int columns, int cardWidth) const
{
    QList<int> rows;
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const int height = cardHeight(m_cards.at(i), cardWidth);
        if (i % columns == 0)
            rows.append(height);
        else
            rows.last() = std::max(rows.last(), height);
    }
    return rows;
}

bool CardGrid::event(QEvent* event)
{
    // A card asks for another size (new data, a font), or the margins changed: measured again,
    // and the page told.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ContentsRectChange)
        remeasure();
    return QWidget::event(event);
}

void CardGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void CardGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_placementStale)
        place();
}

void CardGrid::remeasure()
{
    m_measuredWidth = -1;
    m_placementStale = true;
    updateGeometry();
    // A hidden grid places its cards when it is shown, at the size it is given then.
    if (isVisible())
        place();
}

void CardGrid::place()
{
    const QRect area = contentsRect();
    const int columns = columnsForWidth(area.width());
    const int cardWidth = std::max(0, (area.width() - (columns - 1) * m_gap) / columns);
    const QList<int> rows = rowHeights(columns, cardWidth);
    int top = area.y();
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const int row = int(i / columns);
        const int column = int(i % columns);
        if (column == 0 && row > 0)
            top += rows.at(row - 1) + m_gap;
        m_cards.at(i)->setGeometry(area.x() + column * (cardWidth + m_gap), top, cardWidth,
                                   rows.at(row));
    }
    m_columns = columns;
    m_placementStale = false;
}

} // namespace velmora

#include "moc_card_grid.cpp"
