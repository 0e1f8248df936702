#pragma once

#include "core/network/company_scope.h"
#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_unit_model.h"
#include "features/resident/workspace/domain/resident_portal_state.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"

#include <optional>
#include <QList>
#include <QString>

namespace velmora {

// Each resident page's own arguments, derived from the portal's state of the moment. The pages
// that show the portal's load ask `portal` for it again; the others build their repositories
// from `scope`.

// The overview: the portal's data as loaded.
struct ResidentOverviewArguments {
    ResidentOverviewModel overview;
    bool loading = true;
    bool loaded = false;
    std::optional<QString> error;
    ResidentPortal* portal = nullptr;
};
ResidentOverviewArguments residentOverviewArguments(const ResidentPortalState& state);

struct ResidentAnnouncementsArguments {
    QList<AnnouncementModel> announcements;
    bool loading = true;
    bool loaded = false;
    std::optional<QString> error;
    ResidentPortal* portal = nullptr;
};
ResidentAnnouncementsArguments residentAnnouncementsArguments(const ResidentPortalState& state);

// The building information shows the units and accounts as they stand; until the portal's
// first load has stored them, its loading or error state.
struct ResidentBuildingInfoArguments {
    ResidentOverviewModel overview;
    bool loading = true;
    bool loaded = false;
    std::optional<QString> error;
    ResidentPortal* portal = nullptr;
};
ResidentBuildingInfoArguments residentBuildingInfoArguments(const ResidentPortalState& state);

// The statement loads its own data for one of the units; while the units are not known yet it
// shows the portal's loading or error state, and its refresh asks `portal` for that load again.
struct ResidentStatementArguments {
    CompanyScope scope;
    QList<ResidentUnitModel> units;
    bool portalLoading = false;
    std::optional<QString> portalError;
    ResidentPortal* portal = nullptr;
};
ResidentStatementArguments residentStatementArguments(const ResidentPortalState& state);

// The payment page loads the resident's declarations itself; the units, accounts and names come
// from the portal's overview; a declaration is handed on through `portal`.
struct ResidentPaymentArguments {
    CompanyScope scope;
    // Another company drops the list and loads afresh.
    std::optional<QString> company;
    QList<ResidentUnitModel> units;
    QList<BankAccountModel> bankAccounts;
    QString tenantId;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    ResidentPortal* portal = nullptr;
};
ResidentPaymentArguments residentPaymentArguments(const ResidentPortalState& state);

// The requests page loads the resident's requests itself; new units only change what a new
// request may be opened for.
struct ResidentRequestsArguments {
    CompanyScope scope;
    // Another company drops the list and loads afresh.
    std::optional<QString> company;
    QList<ResidentUnitModel> units;
};
ResidentRequestsArguments residentRequestsArguments(const ResidentPortalState& state);

} // namespace velmora
