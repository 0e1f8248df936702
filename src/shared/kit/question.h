#pragma once

#include "shared/format/status_tone.h"

#include <optional>
#include <QFuture>
#include <QString>

class QWidget;

namespace velmora {

// A yes-or-no question before a change ("IBAN kaldırılsın mı?"): icon, title, the text that says
// what happens (plain, or in a box tinted in a tone), "Vazgeç" and the confirming button.
struct Question {
    // How the confirming button looks: red text for what removes or archives, accent text for a
    // step forward, or a filled button (with `confirmIcon`, if any): the brand's, red for what
    // locks or archives, green for what restores.
    enum class Tone { Danger, Accent, Filled, FilledDanger, FilledPositive };

    QString icon = {}; // a Material icon name
    QString title = {};
    QString subtitle = {};
    QString text = {};
    QString confirmText = {};
    Tone tone = Tone::Danger;
    QString confirmIcon = {};
    QString cancelText = QStringLiteral("Vazgeç");
    // The object names of the text and the two buttons, which tests reach them by.
    QString textName = QStringLiteral("questionText");
    QString cancelName = QStringLiteral("questionCancel");
    QString confirmName = QStringLiteral("questionConfirm");
    int maxWidth = 520;
    // The frame's close button ("Kapat"), which answers no.
    bool closeButton = false;
    // Shows the text in a box tinted in this tone, after `textIcon` (a Material icon name) if any.
    std::optional<StatusTone> textBox = {};
    QString textIcon = {};
};

// Asks `question` over the window of `context` without blocking: true only when its confirming
// button answered it; "Vazgeç", Esc, a tap beside it, "Kapat" or the window going away answer no.
QFuture<bool> askQuestion(QWidget* context, const Question& question);

} // namespace velmora
