#pragma once

#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "page_fixture.h"

#include <memory>
#include <utility>

namespace velmora::testing {

// A resident page on its PageFixture, with what the resident shell adds to its pages' context:
// the portal, whose one load reads the scripted service (the overview, then the announcements)
// as the shell's does. Answer those routes and start the portal's load (`portal.loadAfresh()`)
// before opening a page that shows it.
template <typename Page> struct ResidentPageFixture : PageFixture<Page> {
    ResidentPortal portal{[this] { return repository(); }};

    ResidentPageFixture()
    {
        // The fixture holds the portal; the registry only hands it to the page.
        this->pages.platform.template provide<ResidentPortal>(
            std::shared_ptr<ResidentPortal>(std::shared_ptr<void>(), &portal));
    }
    ~ResidentPageFixture()
    {
        // The page goes before the portal it follows.
        delete std::exchange(this->page, nullptr);
    }
    ResidentPageFixture(const ResidentPageFixture&) = delete;
    ResidentPageFixture& operator=(const ResidentPageFixture&) = delete;

    // The portal's scope: the scripted service's client, no previewed company.
    CompanyScope scope() { return {.client = &this->repo.client(), .company = {}}; }
    // A repository as a page builds it: the scope, and the context's clock.
    ResidentRepository repository()
    {
        return ResidentRepository(scope(), [this] { return this->context().now(); });
    }
    // How many times the portal's load read the overview.
    qsizetype portalLoads() const
    {
        return this->repo.service().requestsTo("GET", QStringLiteral("/resident/overview")).size();
    }
};

} // namespace velmora::testing
