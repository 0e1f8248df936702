/*
 * Turns a Notice into a modal dialog: it settles the body, makes the one button in the wanted
 * look, and hands both to AppModal::show with the remaining fields. The answer the button gives is
 * dropped at the end, so the caller's future tells only that the dialog has closed.
 */
#include "shared/widgets/notice.h"

#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/modal_parts.h"
#include "shared/widgets/token_label_spec.h"

namespace velmora {

namespace {

// The button closes the notice even where nothing else may: it is the one way out.
QAbstractButton* noticeButton(const Notice& notice)
{
    if (notice.look == Notice::Look::Filled)
        return modalFilledButton(notice.buttonText, notice.buttonIcon, true);
    return modalTextButton(notice.buttonText,
                           notice.look == Notice::Look::Accent ? TextButton::Tone::Accent
                                                               : TextButton::Tone::Muted,
                           notice.buttonIcon, true);
}

} // namespace

QFuture<void> showNotice(QWidget* context, const Notice& notice)
{
    QWidget* body = notice.body;
    // A body from the caller wins over the text; with neither, the dialog is given a null body.
    if (!body && !notice.text.isEmpty())
        body = makeTokenLabel(notice.text, {.wrap = true, .name = notice.textName});
    QAbstractButton* button = noticeButton(notice);
    button->setObjectName(notice.buttonName);
    // The continuation accepts the optional with or without a value, so a press of the button and
    // a dismissal finish the future alike.
    return AppModal::show<bool>(context, {.icon = notice.icon,
                                          .title = notice.title,
                                          .subtitle = notice.subtitle,
                                          .body = body,
                                          .actions = {button},
                                          .maxWidth = notice.maxWidth,
                                          .closeButton = notice.closeButton,
                                          .dismissible = notice.dismissible})
        .then([](std::optional<bool>) {});
}

} // namespace velmora
