/*
 * Asks for the reason to archive a report and gives back the text, or nothing when the dialog was
 * left. The text field is the modal's body, and a FormSubmission tied to it supplies the cancel
 * and confirm buttons.
 */
#include "features/tenant/reports/presentation/report_archive_dialog.h"

#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"

using namespace Qt::StringLiterals;

namespace velmora {

QFuture<std::optional<QString>> showReportArchiveDialog(QWidget* context)
{
    // Made without a parent because it is handed to the modal as its body. The submission below
    // reads its text at the press of the confirm button, so edits up to then count.
    auto* reason = makeFormField({.name = u"archiveReasonField"_s,
                                  .config = {.label = u"Arşivleme gerekçesi"_s,
                                             .hint = u"En az 5 karakter"_s,
                                             .maxLines = 3}},
                                 nullptr);
    // The question sends nothing itself: the opener archives the report with the reason.
    auto* submission =
        new FormSubmission(reason,
                           {.submitButton = new TextButton(u"Arşivle"_s, TextButton::Tone::Danger),
                            .cancelName = u"cancelArchive"_s,
                            .submitName = u"confirmArchive"_s},
                           [reason] { return FormSubmission::answer(reason->text()); });
    return AppModal::show<QString>(context, {.icon = u"archive"_s,
                                             .title = u"Raporu arşivle"_s,
                                             .subtitle = {},
                                             .body = reason,
                                             .actions = submission->actions(),
                                             .maxWidth = 520,
                                             .closeButton = false});
}

} // namespace velmora
