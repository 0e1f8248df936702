#pragma once

#include "core/network/company_scope.h"

#include <QSet>
#include <QString>

namespace velmora {

struct TenantWorkspaceState;

// What the overview is built for: the shown company, whom it greets and what the user may read.
struct ManagementOverviewArguments {
    CompanyScope scope;
    QString userName;
    QSet<QString> permissions;
    bool fullAccess = false;

    bool operator==(const ManagementOverviewArguments&) const = default;
};

ManagementOverviewArguments overviewArguments(const TenantWorkspaceState& state);

} // namespace velmora
