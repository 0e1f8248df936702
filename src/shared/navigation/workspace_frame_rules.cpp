/*
 * Pure functions that decide the frame's layout from widths and the item list, keeping no state.
 */
#include "shared/navigation/workspace_frame_rules.h"

namespace velmora::frame_rules {

bool usesBottomBar(int windowWidth)
{
    return windowWidth < kBottomBarBelowWidth;
}

bool sidebarShowsLabels(bool expanded, qreal innerWidth)
{
    return expanded && innerWidth >= kSidebarLabelsMinInnerWidth;
}

std::optional<QString> sectionHeaderBefore(const QList<AppNavItem>& items, int index)
{
    if (index < 0 || index >= items.size())
        return std::nullopt;
    const std::optional<QString>& section = items.at(index).section;
    if (!section)
        return std::nullopt;
    // A predecessor without a section also differs: sections A, A, none, A give headers at 0 and
    // 3.
    if (index == 0 || items.at(index - 1).section != section)
        return section;
    return std::nullopt;
}

} // namespace velmora::frame_rules
