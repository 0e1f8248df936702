#pragma once

#include <QColor>
#include <QIcon>
#include <QStringView>

namespace velmora {

// The Material icon of a property type ("apartment" for a value outside the register's table),
// drawn in `color` at `size` logical pixels.
QIcon propertyTypeIcon(QStringView propertyType, const QColor& color, int size = 24);

} // namespace velmora
