#pragma once

#include <memory>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>

namespace velmora {

// What QFontMetrics(font).boundingRect(0, 0, width, 2000, flags, text) answers for one plain
// text, from a single shaping of it. Each of those calls shapes the whole text again, which is
// most of what measuring a label costs, and a label is measured at several widths before it is
// first shown (its size hints, then a height for each width its layout tries). Here the shaped
// text is kept and only broken into lines again for each width.
//
// Only alignment and Qt::TextWordWrap are understood in `flags`. Texts with length variants or
// paragraph breaks, and texts that run right to left, are not kept shaped (handles()): those are
// measured and drawn by QFontMetrics and QPainter, shaped again each time.
class TextMeasure {
public:
    TextMeasure(const QString& text, const QFont& font);
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Whether the text is kept shaped.
    static bool handles(const QString& text);

    QRect boundingRect(int width, int flags) const;
    // The text's width on one line: QFontMetricsF(font).horizontalAdvance(text).
    qreal advance() const;
    // Draws the text in `area` as QPainter::drawText(area, flags, text) does, with the painter's
    // pen; the same flags are understood.
    void draw(QPainter& painter, const QRectF& area, int flags) const;
    const QString& text() const { return m_text; }
    const QFont& font() const { return m_font; }

private:
    struct Lines {
        qreal width = 0;   // the widest line's natural width, its last glyph's overhang included
        qreal height = 0;  // from the first line's top to the last line's bottom
        qreal advance = 0; // the widest line's advance, without the overhang
    };
    // Breaks the text into lines for `area` and places them; painting stops at the line that
    // reaches the area's bottom, as QPainter does.
    Lines layOut(const QRectF& area, int flags, bool painting) const;
    // Where the lines' box starts in `area` for the alignment in `flags`, from the area's corner.
    static QPointF placed(const QRectF& area, const Lines& lines, int flags);

    QString m_text;
    QFont m_font;
    bool m_kept;
    mutable QTextLayout m_layout;
    qreal m_leading;
};

// A widget's measure of a text it shows, made again only when the text or the font changes.
// Widgets showing the same text in the same font (a caption on every card of a list) share one
// shaping of it while any of them keeps it.
class KeptTextMeasure {
public:
    const TextMeasure& of(const QString& text, const QFont& font) const;
    void forget() { m_measure.reset(); }

private:
    mutable std::shared_ptr<const TextMeasure> m_measure;
};

} // namespace velmora
