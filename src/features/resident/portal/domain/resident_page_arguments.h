#pragma once

#include "core/network/company_scope.h"
#include "features/resident/portal/data/resident_unit_model.h"
#include "features/resident/portal/domain/resident_portal_state.h"
#include "features/tenant/site_operations/data/bank_account_model.h"

#include <optional>
#include <QList>
#include <QString>

namespace velmora {

// Each resident page's own arguments, derived from the portal's state of the moment: data only.
// What the pages share with the portal (its one load, a declaration handed on) they reach through
// ResidentPortal in the page context; the pages that load data of their own build their
// repositories from `scope`.

// The overview, the announcements and the building information show the portal's one load and
// take nothing of the state besides it.
struct ResidentPortalLoadArguments {
    bool operator==(const ResidentPortalLoadArguments&) const = default;
};

// The statement loads its own data for one of the units; while the units are not known yet it
// shows only its header, and its refresh asks the portal for its load again.
struct ResidentStatementArguments {
    CompanyScope scope;
    QList<ResidentUnitModel> units;
    bool portalLoading = false;
    std::optional<QString> portalError;
};
ResidentStatementArguments residentStatementArguments(const ResidentPortalState& state);

// The payment page loads the resident's declarations itself; the units, accounts and names come
// from the portal's overview.
struct ResidentPaymentArguments {
    CompanyScope scope;
    // Another company drops the list and loads afresh.
    std::optional<QString> company;
    QList<ResidentUnitModel> units;
    QList<BankAccountModel> bankAccounts;
    QString tenantId;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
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
