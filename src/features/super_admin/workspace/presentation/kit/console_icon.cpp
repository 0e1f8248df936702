/*
 * Makes an icon tile from a name, a colour and an optional backing, working out the tile's size
 * from the backing.
 */
#include "features/super_admin/workspace/presentation/kit/console_icon.h"

#include <algorithm>

namespace velmora {

AccentIconTile* consoleIcon(const QString& name, const QColor& color, int iconSize,
                            IconBacking backing, int side, qreal tintOpacity, QWidget* parent)
{
    // The backing is at least as large as the icon: size 24 with side 0 gives 24, with side 40
    // gives 40 and a radius of 11.2. Without a backing, side is ignored.
    const int extent = backing == IconBacking::None ? iconSize : std::max(side, iconSize);
    auto* icon = new AccentIconTile(name,
                                    {.side = extent,
                                     .radius = extent * 0.28,
                                     .iconSize = iconSize,
                                     .outlined = false,
                                     .circle = backing == IconBacking::Circle},
                                    parent);
    icon->setTint(color, backing == IconBacking::None ? 0.0 : tintOpacity);
    return icon;
}

} // namespace velmora
