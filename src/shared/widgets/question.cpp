/*
 * Asks a yes/no question in a modal and hands back the answer as a future. The two buttons carry
 * the result: each closes the modal it sits in through AppModal::close, confirm with true and
 * cancel with false, and that value comes out of AppModal::show.
 */
#include "shared/widgets/question.h"

#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

namespace velmora {

namespace {

QAbstractButton* confirmButton(const Question& question)
{
    // The two button classes report a press differently, AppButton through a callback and
    // TextButton through its clicked signal, so each branch wires its own and returns the shared
    // base class.
    if (question.tone == Question::Tone::Filled) {
        auto* button = new AppButton(question.confirmText, {}, question.confirmIcon);
        button->setOnPressed([button] { AppModal::close(button, true); });
        return button;
    }
    auto* button = new TextButton(question.confirmText, question.tone == Question::Tone::Danger
                                                            ? TextButton::Tone::Danger
                                                            : TextButton::Tone::Accent);
    button->setIconName(question.confirmIcon);
    QObject::connect(button, &TextButton::clicked, button,
                     [button] { AppModal::close(button, true); });
    return button;
}

} // namespace

QFuture<bool> askQuestion(QWidget* context, const Question& question)
{
    // Stays null when the question has no text, so the modal is given no body instead of an empty
    // label.
    TokenLabel* text = nullptr;
    if (!question.text.isEmpty()) {
        text = new TokenLabel(question.text, TokenLabel::Role::Secondary, 14, QFont::Normal);
        text->setObjectName(question.textName);
        // The text names records as their users typed them.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
    }
    auto* cancel = new TextButton(question.cancelText, TextButton::Tone::Muted);
    cancel->setObjectName(question.cancelName);
    QObject::connect(cancel, &TextButton::clicked, cancel,
                     [cancel] { AppModal::close(cancel, false); });
    QAbstractButton* confirm = confirmButton(question);
    confirm->setObjectName(question.confirmName);
    // An empty optional means the modal ended without an answer. It becomes false, so only a press
    // on confirm can yield true.
    return AppModal::show<bool>(context, {.icon = question.icon,
                                          .title = question.title,
                                          .subtitle = question.subtitle,
                                          .body = text,
                                          .actions = {cancel, confirm},
                                          .maxWidth = question.maxWidth,
                                          .closeButton = question.closeButton})
        .then([](std::optional<bool> answer) { return answer.value_or(false); });
}

} // namespace velmora
