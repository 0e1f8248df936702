/*
 * Turns a Question into a modal dialog and its outcome into a QFuture<bool>. askQuestion builds
 * the body first (a tinted box, a plain label or nothing), then the muted cancel button and the
 * confirming button, and hands them to AppModal::show. The modal's answer is optional, and an
 * empty one becomes false, so a caller can tell only a confirmation from everything else.
 */
#include "shared/kit/question.h"

#include "shared/kit/tint_box.h"
#include "shared/theme/readable_ink.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/modal_parts.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The three filled tones share one kind of button and differ only in its fill: Filled keeps the
// fill the button comes with, the other two replace it. Danger and Accent end in the text button
// below.
QAbstractButton* confirmButton(const Question& question, QWidget* context)
{
    using Tone = Question::Tone;
    if (question.tone == Tone::Filled || question.tone == Tone::FilledDanger
        || question.tone == Tone::FilledPositive) {
        AppButton* button = modalFilledButton(question.confirmText, question.confirmIcon, true);
        // Both carry white labels at 4.5:1 and stay the same in both themes: the theme's error
        // red is darkened just as far as that needs.
        if (question.tone == Tone::FilledDanger)
            button->setFillColor(
                readableInk(brandTheme(context).error, brandTheme(context).onPrimary));
        else if (question.tone == Tone::FilledPositive)
            button->setFillColor(QColor::fromRgba(kPositiveToneRgb));
        return button;
    }
    return modalTextButton(question.confirmText,
                           question.tone == Tone::Danger ? TextButton::Tone::Danger
                                                         : TextButton::Tone::Accent,
                           question.confirmIcon, true);
}

// The text in a box tinted in the question's tone, in the box's readable shade of it.
QWidget* tintedText(const Question& question)
{
    // textBox is dereferenced unchecked, so this may be called only when it holds a tone;
    // askQuestion tests that first.
    auto* box = new TintBox(*question.textBox);
    box->setObjectName(question.textName + u"Box");
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    if (!question.textIcon.isEmpty()) {
        auto* icon = new QLabel(box);
        icon->setPixmap(materialIcon(question.textIcon, box->inkColor(), 20).pixmap(20));
        // Top alignment keeps the icon beside the first line when the text wraps.
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* text = new QLabel(question.text, box);
    text->setObjectName(question.textName);
    // QLabel guesses the format by default and would render text that looks like markup; plain
    // format shows its characters as they are.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPixelSize(13);
    font.setWeight(QFont::DemiBold);
    text->setFont(font);
    row->addWidget(text, 1);
    box->addColumn(14)->addLayout(row);
    return box;
}

} // namespace

QFuture<bool> askQuestion(QWidget* context, const Question& question)
{
    QWidget* text = nullptr;
    // An empty text leaves the body null even when textBox is set, so no empty tinted box appears.
    if (!question.text.isEmpty() && question.textBox) {
        text = tintedText(question);
    } else if (!question.text.isEmpty()) {
        text = makeTokenLabel(question.text, {.wrap = true, .name = question.textName});
    }
    TextButton* cancel = modalTextButton(question.cancelText, TextButton::Tone::Muted, {}, false);
    cancel->setObjectName(question.cancelName);
    QAbstractButton* confirm = confirmButton(question, context);
    confirm->setObjectName(question.confirmName);
    // The continuation captures nothing, so it does not depend on `question` outliving this call.
    // Given no context or executor, it runs in the thread that finishes the modal's future.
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
