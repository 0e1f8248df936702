#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

// Labels of the register's wire values; values are compared exactly (upper case).
// A property type outside the table is "Yapı".
QString propertyTypeLabel(QStringView propertyType);
// The Material icon (by ligature name) of a property type; "apartment" outside the table.
QString propertyTypeIconName(QStringView propertyType);
// A unit type outside the table is shown as it came.
QString unitTypeLabel(QStringView unitType);
// "OWNER", "OWNER_OCCUPIED", "TENANT"; anything else is "Diğer".
QString relationTypeLabel(QStringView relationType);

} // namespace velmora
