#pragma once

#include <QFont>
#include <QStringList>

namespace velmora {

// `text` with its runs of white space (line breaks too) as single spaces, filled word by word into
// at most `maxLines` lines of `width` pixels in `font` (a word wider than a line is cut where the
// line ends), the last line holding the rest, cut with "…" when it does not fit. None for a blank
// text. Every piece of text with a clipped ellipsis goes through this one cut.
QStringList elidedLines(const QString& text, const QFont& font, int width, int maxLines);

} // namespace velmora
