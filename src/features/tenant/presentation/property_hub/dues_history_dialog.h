#pragma once

#include "features/tenant/domain/workspace/tenant_page_arguments.h"

#include <QFuture>

class QWidget;

namespace velmora {

// The charge-run history of a property or block (DuesPage) in a dialog 1100 wide, titled with
// the property's name. True once a run was applied or reversed in it, however it was closed.
QFuture<bool> showDuesHistoryDialog(QWidget* context, DuesPageArguments arguments,
                                    const QString& propertyName);

} // namespace velmora
