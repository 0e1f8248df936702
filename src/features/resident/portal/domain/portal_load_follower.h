#pragma once

#include "core/async/futures.h"
#include "features/resident/portal/domain/resident_portal.h"
#include "shared/loading/page_load.h"

#include <QObject>

namespace velmora {

// Has a page's `load` show the portal's one load as the page's own, `shown` making the page's
// data of the portal's: what the portal has stored shows at once, then how its running load (or
// its last) ends; every load the portal starts later is followed as well (another company's
// afresh), for as long as `page` exists. The page's load never sends a request of its own: a
// reload it asks for is the portal's, which every page follows. The portal's data is the empty
// overview until a load stores one, so the pages' loads show what they hold as it stands
// (PageLoad's ShowHeld): the empty overview after a failed first load.
template <typename T, typename Shown>
void followPortalLoad(PageLoad<T>& load, QObject* page, ResidentPortal& portal, Shown shown)
{
    // How the portal's load ends, as the page's data.
    const auto ending = [&portal, shown] { return portal.outcome().then(shown); };
    const auto follow = [&load, ending](bool afresh) {
        if (afresh)
            load.startAfresh(ending());
        else
            load.start(ending());
    };
    const PageLoad<ResidentPortal::Data>& shared = portal.load();
    if (shared.hasLoaded())
        load.start(readyFuture(shown(shared.value())));
    if (shared.isLoading() || shared.failure())
        follow(false);
    QObject::connect(&portal, &ResidentPortal::loadStarted, page, follow);
}

} // namespace velmora
