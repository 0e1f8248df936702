/*
 * Asks for a reason in a modal with one field and answers with the text, sending nothing itself.
 * The field is the modal's body and the submission supplies its buttons. On submit the field's own
 * validator decides whether the modal may close, and the opener receives the result as a future.
 */
#include "features/tenant/record_centre/presentation/record_reason_dialog.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/form_field.h"
#include "shared/widgets/text_button.h"

using namespace Qt::StringLiterals;

namespace velmora {

QFuture<std::optional<QString>> showRecordReasonDialog(QWidget* context,
                                                       const RecordReasonPrompt& prompt)
{
    auto* reason = makeFormField({.name = u"reasonField"_s,
                                  .config = {.label = prompt.fieldLabel,
                                             .hint = u"En az 5 karakter"_s,
                                             .maxLines = 3,
                                             .validator = &record_centre_rules::validateReason}},
                                 nullptr);
    auto* submission = new FormSubmission(
        reason,
        {.submitButton = new TextButton(prompt.submitText, TextButton::Tone::Danger),
         .cancelName = u"cancelReason"_s,
         .submitName = u"confirmReason"_s},
        [reason]() -> FormSubmission::Request {
            // A true result means the text was refused: returning nothing here gives no answer, so
            // the dialog stays open with the message under the field.
            if (reason->validate())
                return std::nullopt;
            // Trimmed here, so spaces around the reason never reach the opener; the field keeps
            // what was typed.
            return FormSubmission::answer(reason->text().trimmed());
        });
    return AppModal::show<QString>(context, {.icon = prompt.icon,
                                             .title = prompt.title,
                                             .subtitle = {},
                                             .body = reason,
                                             .actions = submission->actions(),
                                             .maxWidth = 520,
                                             .closeButton = false});
}

} // namespace velmora
