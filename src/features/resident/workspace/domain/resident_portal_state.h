#pragma once

#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "shared/navigation/declared_payment_redirect_info.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>

namespace velmora {

class ApiClient;

// The resident portal's state of the moment, from which each of its pages' own arguments are
// derived (afresh whenever it changes): the overview loaded once for every page with the
// announcements of the first unit's property, whether that load runs or failed, and what the
// pages may do with the portal. Repositories are never kept: each use makes a new one from the
// shared client and the previewed company of that moment.
struct ResidentPortalState {
    ApiClient* client = nullptr;
    std::optional<QString> previewedCompany;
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
    // The portal's load again (the header's refresh of the pages that show its data).
    std::function<void()> refresh;
    std::function<void(int)> selectDestination;
    // What a successful payment declaration hands on; empty when the dashboard offers nothing.
    std::function<void(const DeclaredPaymentRedirect&)> onPaymentDeclared;

    ResidentRepository newRepository() const { return {*client, previewedCompany}; }
};

} // namespace velmora
