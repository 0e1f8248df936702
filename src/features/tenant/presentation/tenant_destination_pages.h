#pragma once

#include "features/tenant/presentation/tenant_page_arguments.h"

class QWidget;

namespace velmora {

// The page of a management-workspace destination, built for `arguments` (the caller takes
// ownership). Pages that have not arrived yet show a placeholder.
QWidget* buildTenantDestinationPage(const TenantPageArguments& arguments);

} // namespace velmora
