#pragma once

#include "core/network/company_scope.h"

#include <QString>

namespace velmora {

class SystemHealthState;
class TenantsListState;

// The console's state of the moment, from which each of its pages' own arguments are derived
// (afresh whenever it changes), as in the management workspace: the client and the company
// requests are made for (the previewed, else the active one; empty for none), the
// administrator's name, the list of every tenant company and the service's health report, which
// the console's pages share (the shell owns them). The services pages use come from their
// PageContext.
struct SuperAdminWorkspaceState {
    CompanyScope scope;
    QString userName;
    TenantsListState* tenants = nullptr;
    SystemHealthState* health = nullptr;
};

} // namespace velmora
