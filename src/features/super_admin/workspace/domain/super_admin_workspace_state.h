#pragma once

#include "core/network/company_scope.h"

#include <QString>

namespace velmora {

class TenantsListState;

// The console's state of the moment, from which each of its pages' own arguments are derived
// (afresh whenever it changes), as in the management workspace: the client and the company
// requests are made for (the previewed, else the active one; empty for none), the
// administrator's name and the list of every tenant company, which the console's pages share
// (the shell owns it). The services pages use come from their PageContext.
struct SuperAdminWorkspaceState {
    CompanyScope scope;
    QString userName;
    TenantsListState* tenants = nullptr;
};

} // namespace velmora
