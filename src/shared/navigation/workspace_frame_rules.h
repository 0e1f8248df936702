#pragma once

#include "shared/navigation/app_nav_item.h"

#include <optional>
#include <QList>
#include <QString>

namespace velmora {

// Layout decisions of the workspace frame that do not depend on drawing.
namespace frame_rules {

// Below this window width the frame shows a bottom bar instead of the sidebar.
inline constexpr int kBottomBarBelowWidth = 760;
// The expanded sidebar shows labels only from this inner width on (it keeps the collapsed
// content while it widens).
inline constexpr qreal kSidebarLabelsMinInnerWidth = 180;

bool usesBottomBar(int windowWidth);
bool sidebarShowsLabels(bool expanded, qreal innerWidth);

// The section title to show before the destination at `index`: its section, when it has one and
// it is the first destination or its predecessor's section differs; otherwise nothing.
std::optional<QString> sectionHeaderBefore(const QList<AppNavItem>& items, int index);

} // namespace frame_rules

} // namespace velmora
