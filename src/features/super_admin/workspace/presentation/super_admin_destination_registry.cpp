#include "features/super_admin/workspace/presentation/super_admin_destination_registry.h"

#include "features/super_admin/workspace/domain/super_admin_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

DestinationRegistry superAdminDestinationRegistry(std::function<SuperAdminWorkspaceState()> state)
{
    // No page of the console has arrived yet. Each joins with one entry, in place of its
    // placeholder: pageDestination<Page>(destination, [state] { return ...(state()); }).
    Q_UNUSED(state);
    return placeholderRegistry<SuperAdminDestinations>(u"consolePage-"_s);
}

} // namespace velmora
