#pragma once

#include "core/network/company_scope.h"

#include <QString>

namespace velmora {

// The resident portal's state of the moment, from which each of its pages' own arguments are
// derived (afresh whenever it changes), as in the management workspace: the company the
// resident's requests are made for (empty before one is known) and the resident's name. The
// services pages use come from their PageContext.
struct ResidentWorkspaceState {
    CompanyScope scope;
    QString residentName;
};

} // namespace velmora
