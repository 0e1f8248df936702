#pragma once

#include "features/super_admin/tenants/data/tenant_admin_results.h"
#include "shared/workspace/page_context.h"

#include <QFuture>

class QWidget;

namespace velmora {

// The new company's owner login, the one place its temporary password is shown after the
// creation: closed only by "Tamam" (no tap beside it, no Esc), copied as a secret.
QFuture<bool> showTenantCreatedDialog(QWidget* context, const PageContext& pages,
                                      const TenantCreationResult& result);

} // namespace velmora
