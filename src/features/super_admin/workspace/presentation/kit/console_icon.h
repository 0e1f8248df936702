#pragma once

#include "shared/widgets/accent_icon_tile.h"

#include <QColor>
#include <QString>

namespace velmora {

// What lies behind a console icon.
enum class IconBacking { None, Square, Circle };

// A Material icon in a colour of its own (the console's status and accent colours), on a square
// or circle tinted with it at `tintOpacity` where asked, `side` wide: the kit's tile in the
// console's shapes. An invalid colour draws in the accent of the theme the icon is shown in,
// read when it is painted.
AccentIconTile* consoleIcon(const QString& name, const QColor& color, int iconSize,
                            IconBacking backing = IconBacking::None, int side = 0,
                            qreal tintOpacity = 0.13, QWidget* parent = nullptr);

} // namespace velmora
