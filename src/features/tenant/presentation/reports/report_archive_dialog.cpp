/*
 * Asks for the reason for archiving a report and returns it to the caller; the archiving itself
 * doesn't happen here. Each button ends the modal in its own way, and that decides what the future
 * holds.
 */
#include "features/tenant/presentation/reports/report_archive_dialog.h"

#include "core/widgets/text_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/app_text_field.h"

#include <QObject>

using namespace Qt::StringLiterals;

namespace velmora {

// Cancelling yields an empty optional, confirming yields the text. Callers should test the
// optional itself, as a confirmed empty field is still an answer.
QFuture<std::optional<QString>> showReportArchiveDialog(QWidget* context)
{
    auto* reason = new AppTextField(
        {.label = u"Arşivleme gerekçesi"_s, .hint = u"En az 5 karakter"_s, .maxLines = 3});
    reason->setObjectName(u"archiveReasonField"_s);
    auto* cancel = new TextButton(u"Vazgeç"_s, TextButton::Tone::Muted);
    cancel->setObjectName(u"cancelArchive"_s);
    QObject::connect(cancel, &TextButton::clicked, cancel, [cancel] { AppModal::dismiss(cancel); });
    auto* archive = new TextButton(u"Arşivle"_s, TextButton::Tone::Danger);
    archive->setObjectName(u"confirmArchive"_s);
    // The field is read at the moment of the press, so the latest text counts.
    QObject::connect(archive, &TextButton::clicked, archive,
                     [archive, reason] { AppModal::close(archive, reason->text()); });
    return AppModal::show<QString>(context, {.icon = u"archive"_s,
                                             .title = u"Raporu arşivle"_s,
                                             .subtitle = {},
                                             .body = reason,
                                             .actions = {cancel, archive},
                                             .maxWidth = 520,
                                             .closeButton = false});
}

} // namespace velmora
