#include "features/resident/workspace/presentation/resident_destination_registry.h"

#include "features/resident/workspace/domain/resident_destinations.h"

using namespace Qt::StringLiterals;

namespace velmora {

DestinationRegistry residentDestinationRegistry(std::function<ResidentWorkspaceState()> state)
{
    // No page of the portal has arrived yet. Each joins with one entry, in place of its
    // placeholder: pageDestination<Page>(destination, [state] { return ...(state()); }).
    Q_UNUSED(state);
    return placeholderRegistry<ResidentDestinations>(u"residentPage-"_s);
}

} // namespace velmora
