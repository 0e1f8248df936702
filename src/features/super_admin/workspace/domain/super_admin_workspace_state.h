#pragma once

#include "core/network/company_scope.h"

#include <QString>

namespace velmora {

// The console's state of the moment, from which each of its pages' own arguments are derived
// (afresh whenever it changes), as in the management workspace: the client and the company
// requests are made for (the previewed, else the active one; empty for none) and the
// administrator's name. The services pages use, and the states the console's pages share (the
// list of every tenant company, the service's health report), come from their PageContext.
struct SuperAdminWorkspaceState {
    CompanyScope scope;
    QString userName;
};

} // namespace velmora
