#pragma once

#include <QFontMetrics>
#include <QString>

namespace velmora::testing {

// The cut to lines as first written: each growing piece of a line measured on its own. Kept as
// the reference the kit's single measuring (elidedLines) must match.
inline QString cutByMeasuringEveryPiece(const QString& text, const QFont& font, int width,
                                        int lines)
{
    const QFontMetrics metrics(font);
    width = qMax(1, width);
    QString shown;
    QString rest = text.simplified();
    for (int line = 0; line < lines - 1 && !rest.isEmpty(); ++line) {
        qsizetype taken = 0;
        qsizetype lastBreak = -1;
        while (taken < rest.size() && metrics.horizontalAdvance(rest.left(taken + 1)) <= width) {
            if (rest.at(taken).isSpace())
                lastBreak = taken;
            ++taken;
        }
        if (taken == rest.size()) {
            shown += rest;
            rest.clear();
            break;
        }
        const qsizetype cut = lastBreak > 0 ? lastBreak : qMax<qsizetype>(1, taken);
        shown += rest.left(cut) + u'\n';
        rest = rest.mid(cut).trimmed();
    }
    if (!rest.isEmpty())
        shown += metrics.elidedText(rest, Qt::ElideRight, width);
    return shown;
}

} // namespace velmora::testing
