#pragma once

#include "features/tenant/dues/presentation/dues_page_arguments.h"

#include <QFuture>

class QWidget;

namespace velmora {

class PageContext;

// The charge-run history of a property or block (DuesPage) in a dialog 1100 wide, titled with
// the property's name. True once a run was applied or reversed in it, however it was closed.
QFuture<bool> showDuesHistoryDialog(QWidget* context, const PageContext& pages,
                                    DuesPageArguments arguments, const QString& propertyName);

} // namespace velmora
