#include "shared/widgets/elided_lines.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace velmora {

QStringList elidedLines(const QString& text, const QFont& font, int width, int maxLines)
{
    const QString flat = text.simplified();
    if (flat.isEmpty())
        return {};
    width = qMax(1, width);
    const QFontMetrics metrics(font);
    if (maxLines <= 1)
        return {metrics.elidedText(flat, Qt::ElideRight, width)};
    // The text is shaped once, on one line; a piece's width is then the difference of two cursor
    // positions, rounded as QFontMetrics rounds a measured string.
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine whole = layout.createLine();
    layout.endLayout();
    const auto advance = [&whole](qsizetype from, qsizetype to) {
        return qRound(whole.cursorToX(int(to)) - whole.cursorToX(int(from)));
    };
    // Fill the first lines word by word, then cut the rest into the last one.
    QStringList lines;
    qsizetype start = 0;
    while (lines.size() < maxLines - 1 && start < flat.size()) {
        qsizetype end = start;
        qsizetype lastBreak = -1;
        while (end < flat.size() && advance(start, end + 1) <= width) {
            if (flat.at(end).isSpace())
                lastBreak = end;
            ++end;
        }
        if (end == flat.size()) {
            lines.append(flat.mid(start));
            return lines;
        }
        const qsizetype cut = lastBreak > start ? lastBreak : qMax(start + 1, end);
        lines.append(flat.mid(start, cut - start));
        start = cut;
        if (start < flat.size() && flat.at(start).isSpace())
            ++start;
    }
    if (start < flat.size())
        lines.append(metrics.elidedText(flat.mid(start), Qt::ElideRight, width));
    return lines;
}

} // namespace velmora
