/*
 * Builds action-row buttons that are already wired to end their dialog: a press passes the button
 * and its fixed answer to AppModal::close.
 */
#include "shared/widgets/modal_parts.h"

#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"

namespace velmora {

AppButton* modalFilledButton(const QString& text, const QString& icon, bool answer)
{
    auto* button = new AppButton(text, {}, icon);
    // AppModal::close gets the button only at the press, so the button can be made before its
    // dialog, as showNotice does.
    button->setOnPressed([button, answer] { AppModal::close(button, answer); });
    return button;
}

TextButton* modalTextButton(const QString& text, TextButton::Tone tone, const QString& icon,
                            bool answer)
{
    auto* button = new TextButton(text, tone);
    button->setIconName(icon);
    QObject::connect(button, &TextButton::clicked, button,
                     [button, answer] { AppModal::close(button, answer); });
    return button;
}

} // namespace velmora
