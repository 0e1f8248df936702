#pragma once

#include "core/async/futures.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "shared/loading/page_load.h"

#include <QObject>
#include <utility>

namespace velmora {

// How a page's load follows the portal's.
enum class PortalFollowing {
    // Every load as the page's own: the loading line while it runs, its error over the data kept.
    EveryLoad,
    // Until data is stored, the same; after that a load only brings its data: no loading line,
    // no error line (the building information).
    DataOnceStored,
};

// Has a page's `load` show the portal's one load, `shown` making the page's data of the portal's:
// what the portal has stored shows at once, then how its running load (or its last) ends; every
// load the portal starts later is followed as well (another company's afresh), for as long as
// `page` exists. The page's load never sends a request of its own: a reload it asks for is the
// portal's, which every page follows.
template <typename T, typename Shown>
void followPortalLoad(PageLoad<T>& load, QObject* page, ResidentPortal& portal, Shown shown,
                      PortalFollowing following = PortalFollowing::EveryLoad)
{
    // How the portal's load ends, as the page's data; `quiet`: a failure ends it as if called
    // off, with no error.
    const auto ending = [&portal, shown](bool quiet) {
        QFuture<T> ends = portal.outcome().then(shown);
        if (!quiet)
            return ends;
        return recoverWith(std::move(ends), [](std::exception_ptr) {
            return failedFuture<T>(OperationCancelled());
        });
    };
    const auto follow = [&load, following, ending](bool afresh) {
        if (afresh)
            load.startAfresh(ending(false));
        else if (following == PortalFollowing::DataOnceStored && load.hasLoaded())
            load.startSilently(ending(true));
        else
            load.start(ending(false));
    };
    const PageLoad<ResidentPortal::Data>& shared = portal.load();
    if (shared.hasLoaded())
        load.start(readyFuture(shown(shared.value())));
    if (shared.isLoading() || shared.failure())
        follow(false);
    QObject::connect(&portal, &ResidentPortal::loadStarted, page, follow);
}

} // namespace velmora
