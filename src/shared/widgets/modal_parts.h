#pragma once

#include "shared/widgets/text_button.h"

#include <QString>

namespace velmora {

class AppButton;

// The pieces the kit's short dialogs (a question, a notice) are made of; their text is a
// wrapped makeTokenLabel.

// Buttons of the action row that close their dialog with `answer`: the brand's filled button,
// or a text button in `tone`; `icon` is a Material icon name or empty.
AppButton* modalFilledButton(const QString& text, const QString& icon, bool answer);
TextButton* modalTextButton(const QString& text, TextButton::Tone tone, const QString& icon,
                            bool answer);

} // namespace velmora
