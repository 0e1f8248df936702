#include "shared/widgets/drawable_text.h"

#include <algorithm>
#include <QFont>
#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace velmora {

namespace {
// Below the general punctuation block every text face we ship has its glyphs: no lookup.
constexpr char32_t kFirstPictographic = 0x2000;

char32_t firstCodePoint(QStringView cluster)
{
    if (cluster.size() > 1 && cluster.at(0).isHighSurrogate() && cluster.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(cluster.at(0), cluster.at(1));
    return cluster.at(0).unicode();
}
} // namespace

QString drawableText(const QString& text, const QFont& font)
{
    const bool plain = std::all_of(text.cbegin(), text.cend(),
                                   [](QChar c) { return c.unicode() < kFirstPictographic; });
    if (plain)
        return text;

    // The metrics answer for the font with its fallbacks, so a glyph any installed face has
    // counts as drawable.
    const QFontMetrics metrics(font);
    QString shown;
    shown.reserve(text.size());
    bool dropped = false;
    bool afterDropped = false;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QStringView cluster = QStringView(text).mid(start, end - start);
        start = end;
        const char32_t first = firstCodePoint(cluster);
        if (first >= kFirstPictographic && !metrics.inFontUcs4(uint(first))) {
            dropped = afterDropped = true;
            continue;
        }
        if (afterDropped && cluster == u" ") {
            afterDropped = false;
            continue;
        }
        afterDropped = false;
        shown += cluster;
    }
    return dropped ? shown.trimmed() : shown;
}

} // namespace velmora
