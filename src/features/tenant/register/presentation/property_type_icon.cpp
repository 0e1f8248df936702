/*
 * Maps the property type to its icon name, then has materialIcon turn that name into a QIcon.
 */
#include "features/tenant/register/presentation/property_type_icon.h"

#include "features/tenant/register/domain/property_labels.h"
#include "shared/widgets/material_icon.h"

namespace velmora {

QIcon propertyTypeIcon(QStringView propertyType, const QColor& color, int size)
{
    return materialIcon(propertyTypeIconName(propertyType), color, size);
}

} // namespace velmora
