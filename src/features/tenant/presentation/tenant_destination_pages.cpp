/*
 * Gives each destination the same kind of parentless placeholder, which picks its content from the
 * arguments.
 */
#include "features/tenant/presentation/tenant_destination_pages.h"

#include "features/tenant/presentation/tenant_placeholder_page.h"

namespace velmora {

QWidget* buildTenantDestinationPage(const TenantPageArguments& arguments)
{
    return new TenantPlaceholderPage(arguments);
}

} // namespace velmora
