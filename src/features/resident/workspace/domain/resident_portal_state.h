#pragma once

#include "core/network/company_scope.h"
#include "features/resident/portal/data/resident_overview_model.h"
#include "features/tenant/site_operations/data/announcement_model.h"

#include <optional>
#include <QList>
#include <QString>

namespace velmora {

class ResidentPortal;

// The resident portal's state of the moment, from which each of its pages' own arguments are
// derived (afresh whenever it changes): the overview loaded once for every page with the
// announcements of the first unit's property, whether that load runs or failed, the scope the
// pages build their repositories from, and the portal they ask for its load again.
struct ResidentPortalState {
    // The shared client and the previewed company (empty when none: the service then takes the
    // caller's own).
    CompanyScope scope;
    // The company requests are made for now (the previewed, else the active one): pages that
    // load data of their own start afresh when it changes.
    std::optional<QString> company;
    ResidentOverviewModel overview;
    QList<AnnouncementModel> announcements;
    bool loading = true;
    // Whether a load has stored the overview since the first start (or the last company
    // change); until then the pages show only the loading or the error state.
    bool loaded = false;
    std::optional<QString> error;
    ResidentPortal* portal = nullptr;
};

} // namespace velmora
