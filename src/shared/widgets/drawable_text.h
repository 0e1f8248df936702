#pragma once

#include <QString>

class QFont;

namespace velmora {

// `text` without the pictographs no face on this machine can draw in `font` (an emoji with no
// emoji font installed), and without the space that set each apart, so a label reads cleanly
// instead of showing an empty box. Text every face draws comes back unchanged.
QString drawableText(const QString& text, const QFont& font);

} // namespace velmora
