/*
 * Turns the width of a grid into a column count and a column width, which ItemGrid gets through
 * columnsAt. Three constructors delegate to the first one with a plain one-column rule and then
 * set the single field that selects their own rule. The arithmetic sits in the static columnsFor
 * overloads, which need no grid.
 */
#include "shared/widgets/card_grid.h"

#include <algorithm>
#include <limits>

namespace velmora {

CardGrid::CardGrid(int minimumColumnWidth, int maximumColumns, int gap, QWidget* parent)
    : ItemGrid(gap, parent)
    , m_minimumColumnWidth(std::max(1, minimumColumnWidth))
    , m_maximumColumns(std::max(1, maximumColumns))
{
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

CardGrid::CardGrid(FixedColumnWidth fixed, int gap, QWidget* parent)
    : CardGrid(1, 1, gap, parent)
{
    m_fixedColumnWidth = std::max(1, fixed.width);
}

int CardGrid::columnsFor(int width, int minimumColumnWidth, int maximumColumns)
{
    // The upper bound is raised to 1 because std::clamp requires it not to be below the lower one.
    return std::clamp(width / std::max(1, minimumColumnWidth), 1, std::max(1, maximumColumns));
}

int CardGrid::columnsFor(int width, const QList<Step>& steps)
{
    int columns = 1;
    int reached = std::numeric_limits<int>::min();
    for (const Step& step : steps) {
        // Remembering the widest start reached makes the order of the steps irrelevant; of two
        // steps with the same start, the later one wins.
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
    // Division rounded up: width 1000, gap 20 and maximum 300 give 1339 / 320 = 4 columns of 235,
    // since 3 columns would be 320 wide.
    return std::max(1, (std::max(0, width) + std::max(0, gap) + step - 1) / step);
}

int CardGrid::columnsFor(int width, FixedColumnWidth fixed, int gap)
{
    // n cards and n - 1 gaps fit once n (width + gap) <= width + gap; one at least.
    const int step = std::max(1, fixed.width) + std::max(0, gap);
    return std::max(1, (std::max(0, width) + std::max(0, gap)) / step);
}

ItemGrid::Columns CardGrid::columnsAt(int width) const
{
    // A fixed width wins over the other rules and is returned unchanged, even when the grid is
    // narrower than one card.
    if (m_fixedColumnWidth > 0)
        return {columnsFor(width, FixedColumnWidth{m_fixedColumnWidth}, gap()), m_fixedColumnWidth};
    int columns = 1;
    if (!m_steps.isEmpty())
        columns = columnsFor(width, m_steps);
    else if (m_maximumColumnWidth > 0)
        columns = columnsFor(width, MaximumColumnWidth{m_maximumColumnWidth}, gap());
    else
        columns = columnsFor(width, m_minimumColumnWidth, m_maximumColumns);
    // Rounding down can leave a few pixels unused at the right.
    return {columns, std::max(0, (width - (columns - 1) * gap()) / columns)};
}

} // namespace velmora

#include "moc_card_grid.cpp"
