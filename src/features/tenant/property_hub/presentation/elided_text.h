#pragma once

#include <QString>

class QLabel;

namespace velmora {

// Shows `text` in `label` cut with an ellipsis to the label's width, over at most `lines`
// lines, and again whenever the label is resized. The whole text is the label's accessible name.
void setElidedText(QLabel* label, const QString& text, int lines = 1);

} // namespace velmora
