#pragma once

#include "features/resident/portal/data/resident_overview_model.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/data/resident_unit_model.h"
#include "features/resident/workspace/domain/resident_portal_state.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/bank_account_model.h"
#include "shared/navigation/declared_payment_redirect_info.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>

namespace velmora {

// Each resident page's own arguments, derived from the portal's state of the moment.

// The overview: the portal's data as loaded, its refresh and the way to other destinations.
struct ResidentOverviewArguments {
    ResidentOverviewModel overview;
    bool loading = true;
    bool loaded = false;
    std::optional<QString> error;
    std::function<void()> refresh;
    std::function<void(int)> selectDestination;
};
ResidentOverviewArguments residentOverviewArguments(const ResidentPortalState& state);

struct ResidentAnnouncementsArguments {
    QList<AnnouncementModel> announcements;
    bool loading = true;
    bool loaded = false;
    std::optional<QString> error;
    std::function<void()> refresh;
};
ResidentAnnouncementsArguments residentAnnouncementsArguments(const ResidentPortalState& state);

// The building information shows the units and accounts as they stand; until the portal's
// first load has stored them, its loading or error state.
struct ResidentBuildingInfoArguments {
    ResidentOverviewModel overview;
    bool loading = true;
    bool loaded = false;
    std::optional<QString> error;
    std::function<void()> refresh;
};
ResidentBuildingInfoArguments residentBuildingInfoArguments(const ResidentPortalState& state);

// The statement loads its own data for one of the units, through a new repository each time;
// while the units are not known yet it shows the portal's loading or error state.
struct ResidentStatementArguments {
    std::function<ResidentRepository()> newRepository;
    QList<ResidentUnitModel> units;
    bool portalLoading = false;
    std::optional<QString> portalError;
};
ResidentStatementArguments residentStatementArguments(const ResidentPortalState& state);

// The payment page loads the resident's declarations itself; the units, accounts and names come
// from the portal's overview.
struct ResidentPaymentArguments {
    std::function<ResidentRepository()> newRepository;
    // Another company drops the list and loads afresh.
    std::optional<QString> company;
    QList<ResidentUnitModel> units;
    QList<BankAccountModel> bankAccounts;
    QString tenantId;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::function<void(const DeclaredPaymentRedirect&)> onPaymentDeclared;
};
ResidentPaymentArguments residentPaymentArguments(const ResidentPortalState& state);

// The requests page loads the resident's requests itself; new units only change what a new
// request may be opened for.
struct ResidentRequestsArguments {
    std::function<ResidentRepository()> newRepository;
    // Another company drops the list and loads afresh.
    std::optional<QString> company;
    QList<ResidentUnitModel> units;
};
ResidentRequestsArguments residentRequestsArguments(const ResidentPortalState& state);

} // namespace velmora
