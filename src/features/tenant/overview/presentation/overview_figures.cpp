/*
 * Positions six cards by hand instead of through a layout. Column count and exact card width come
 * from overviewCardColumns(), and rowHeight() gives all rows the height of the tallest card.
 * heightForWidth() and place() repeat the same arithmetic, so a change to one has to be made in
 * the other, or the reported height no longer fits the cards.
 */
#include "features/tenant/overview/presentation/overview_figures.h"

#include "features/tenant/overview/domain/management_overview_rules.h"
#include "shared/kit/tenant_metric_card.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace velmora {

OverviewFigures::OverviewFigures(const std::array<QString, kCount>& icons, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"overviewFigures"_s);
    for (int index = 0; index < kCount; ++index) {
        auto* card =
            new TenantMetricCard(QString(), QString(), icons.at(std::size_t(index)), 160, this);
        card->setObjectName(u"overviewFigure-"_s + QString::number(index));
        m_cards.at(std::size_t(index)) = card;
    }
}

void OverviewFigures::setFigures(const std::array<Figure, kCount>& figures)
{
    for (int index = 0; index < kCount; ++index) {
        const Figure& figure = figures.at(std::size_t(index));
        TenantMetricCard* card = m_cards.at(std::size_t(index));
        card->setLabel(figure.label);
        card->setValue(figure.value);
    }
}

int OverviewFigures::rowHeight(int cardWidth) const
{
    int height = 0;
    for (const TenantMetricCard* card : m_cards)
        height = qMax(height, card->hasHeightForWidth() ? card->heightForWidth(cardWidth)
                                                        : card->sizeHint().height());
    return height;
}

int OverviewFigures::heightForWidth(int width) const
{
    const OverviewCardColumns layout = overviewCardColumns(width);
    // Rounds up: 6 cards in 3 columns give (6 + 3 - 1) / 3 = 2 rows, in 2 columns 7 / 2 = 3.
    const int rows = (kCount + layout.columns - 1) / layout.columns;
    return rows * rowHeight(qMax(1, int(std::floor(layout.cardWidth)))) + (rows - 1) * kGap;
}

QSize OverviewFigures::sizeHint() const
{
    // 1080 is the narrowest width that takes six columns, so the hint describes a single row.
    return {1080, heightForWidth(1080)};
}

void OverviewFigures::place()
{
    const OverviewCardColumns layout = overviewCardColumns(width());
    if (layout.columns != m_columns) {
        m_columns = layout.columns;
        updateGeometry(); // another number of rows: another height
    }
    const int cardWidth = qMax(1, int(std::floor(layout.cardWidth)));
    const int height = rowHeight(cardWidth);
    for (int index = 0; index < kCount; ++index) {
        const int column = index % layout.columns;
        const int row = index / layout.columns;
        TenantMetricCard* card = m_cards.at(std::size_t(index));
        card->setFixedWidth(cardWidth);
        // Positions use the unrounded share and only the width is cut down. At 700 the share is
        // 225.33: cards 225 wide start at 0, 237 and 475, and the last ends exactly at 700.
        card->setGeometry(int(std::round(column * (layout.cardWidth + kGap))),
                          row * (height + kGap), cardWidth, height);
    }
}

void OverviewFigures::resizeEvent(QResizeEvent* event)
{
    place();
    QWidget::resizeEvent(event);
}

} // namespace velmora

#include "moc_overview_figures.cpp"
