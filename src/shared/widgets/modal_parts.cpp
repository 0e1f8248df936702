#include "shared/widgets/modal_parts.h"

#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/token_label.h"

namespace velmora {

TokenLabel* modalText(const QString& text, const QString& objectName)
{
    auto* label = new TokenLabel(text, TokenLabel::Role::Secondary, 14, QFont::Normal);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

AppButton* modalFilledButton(const QString& text, const QString& icon, bool answer)
{
    auto* button = new AppButton(text, {}, icon);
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
