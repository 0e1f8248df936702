/*
 * Opens the dues page in a modal and reports whether anything was changed in it. A shared flag
 * links the two: the page's callback sets it, and the continuation reads it once the modal has
 * closed.
 */
#include "features/tenant/property_hub/presentation/dues_history_dialog.h"

#include "features/tenant/dues/presentation/dues_page.h"
#include "shared/widgets/app_modal.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kWidth = 1100;
// The history scrolls inside itself; the dialog asks for the height of a page for it.
constexpr int kDuesHistoryDialogHeight = 640;

} // namespace

QFuture<bool> showDuesHistoryDialog(QWidget* context, const PageContext& pages,
                                    DuesPageArguments arguments, const QString& propertyName)
{
    // Shared because this function returns while the dialog is still open; callback and
    // continuation each hold a reference.
    auto changed = std::make_shared<bool>(false);
    // Replaces any onChanged the caller put into the arguments.
    arguments.onChanged = [changed] { *changed = true; };
    auto* page = new DuesPage(arguments, pages);
    page->setObjectName(u"hubDuesPage"_s);
    // The modal's own result is ignored, so only the flag decides the answer.
    return AppModal::show<bool>(context, {.icon = u"request_quote"_s,
                                          .title = propertyName,
                                          .body = page,
                                          .maxWidth = kWidth,
                                          .scrollingBodyHeight = kDuesHistoryDialogHeight})
        .then([changed](const std::optional<bool>&) { return *changed; });
}

} // namespace velmora
