#pragma once

#include "features/super_admin/tenants/data/console_enums.h"

#include <QColor>

namespace velmora::console_status_colors {

// The colour a company's payment and access state is shown in, from the console's palette.
QColor of(TenantPaymentStatus status);
QColor of(TenantAccessStatus status);

} // namespace velmora::console_status_colors
