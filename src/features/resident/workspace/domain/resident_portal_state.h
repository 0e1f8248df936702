#pragma once

#include "core/network/company_scope.h"
#include "features/resident/portal/data/resident_overview_model.h"

#include <optional>
#include <QString>

namespace velmora {

// The resident portal's state of the moment, from which each of its pages' own arguments are
// derived (afresh whenever it changes): the scope the pages build their repositories from, the
// company shown, and how the portal's one load stands (ResidentPortal, which the pages that show
// it follow themselves).
struct ResidentPortalState {
    // The shared client and the previewed company (empty when none: the service then takes the
    // caller's own).
    CompanyScope scope;
    // The company requests are made for now (the previewed, else the active one): pages that
    // load data of their own start afresh when it changes.
    std::optional<QString> company;
    // The overview as last stored; the empty one before.
    ResidentOverviewModel overview;
    bool loading = true;
    // Whether a load has stored the overview since the first start (or the last company
    // change).
    bool loaded = false;
    std::optional<QString> error;
};

} // namespace velmora
