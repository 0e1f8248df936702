#include "shared/widgets/text_measure.h"

#include <algorithm>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextOption>
#include <QtMath>
#include <unordered_map>

namespace velmora {

namespace {

// What QFontMetrics lays a line out in when it does not wrap: wide enough for any text.
constexpr qreal kUnwrappedLineWidth = 0x01000000;

// The text as QFontMetrics lays it out: a line break breaks the line, a carriage return and a
// tab (without tab stops asked for) are spaces.
QString laidOut(QString text)
{
    for (QChar& c : text) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || c == u'\t')
            c = u' ';
    }
    return text;
}

// The shapings widgets keep, by text and font. A measure lays its text out again for every
// answer, so one shaping serves any number of widgets. Fonts belong to the thread they are used
// on, and so does this.
std::shared_ptr<const TextMeasure> sharedMeasure(const QString& text, const QFont& font)
{
    struct Key {
        QString text;
        QFont font;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return qHashMulti(0, key.text, key.font); }
    };
    thread_local std::unordered_map<Key, std::weak_ptr<const TextMeasure>, KeyHash> kept;
    Key key{text, font};
    if (const auto it = kept.find(key); it != kept.end()) {
        if (auto measure = it->second.lock())
            return measure;
    }
    // Shapings no widget keeps any more are dropped as the map grows, each time it has doubled.
    thread_local size_t pruneAt = 256;
    if (kept.size() >= pruneAt) {
        std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
        pruneAt = std::max<size_t>(256, 2 * kept.size());
    }
    auto measure = std::make_shared<const TextMeasure>(text, font);
    kept.insert_or_assign(std::move(key), measure);
    return measure;
}

} // namespace

TextMeasure::TextMeasure(const QString& text, const QFont& font)
    : m_text(text)
    , m_font(font)
    , m_kept(handles(text))
    , m_layout(m_kept ? laidOut(text) : QString(), font)
    , m_leading(QFontMetricsF(font).leading())
{
    // The layout stays open: beginning it again would drop the shaped text.
    if (m_kept)
        m_layout.beginLayout();
}

bool TextMeasure::handles(const QString& text)
{
    // Length variants and paragraph breaks are laid out in ways of their own.
    return !text.isEmpty() && !text.isRightToLeft()
           && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
                  return c == QChar(0x9c) || c == QChar::ParagraphSeparator;
              });
}

TextMeasure::Lines TextMeasure::layOut(const QRectF& area, int flags, bool painting) const
{
    const bool wrap = flags & Qt::TextWordWrap;
    // Lines are aligned by where they are drawn, not inside the layout (else twice).
    QTextOption option(flags & Qt::AlignJustify ? Qt::AlignJustify : Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    m_layout.clearLayout();

    const qreal lineWidth = wrap ? qMax<qreal>(0, area.width()) : kUnwrappedLineWidth;
    Lines lines{0, -m_leading};
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(lineWidth);
        lines.height = qCeil(lines.height + m_leading); // lines sit on whole pixels
        line.setPosition(QPointF(0, lines.height));
        // Unrounded: QTextLine::height() rounds up, and a centred text would sit up to a pixel off.
        lines.height += line.ascent() + line.descent();
        lines.width = qMax(lines.width, line.naturalTextWidth());
        lines.advance = qMax(lines.advance, line.horizontalAdvance());
        if (painting && lines.height >= area.height())
            break; // the rest would not show
    }
    return lines;
}

QPointF TextMeasure::placed(const QRectF& area, const Lines& lines, int flags)
{
    QPointF at(0, 0);
    if (flags & Qt::AlignRight)
        at.setX(area.width() - lines.width);
    else if (flags & Qt::AlignHCenter)
        at.setX((area.width() - lines.width) / 2);
    if (flags & Qt::AlignBottom)
        at.setY(area.height() - lines.height);
    else if (flags & Qt::AlignVCenter)
        at.setY((area.height() - lines.height) / 2);
    return at;
}

QRect TextMeasure::boundingRect(int width, int flags) const
{
    if (!m_kept)
        return QFontMetrics(m_font).boundingRect(0, 0, width, 2000, flags, m_text);
    const QRectF area(0, 0, width, 2000);
    const Lines lines = layOut(area, flags, false);
    return QRectF(placed(area, lines, flags), QSizeF(lines.width, lines.height)).toAlignedRect();
}

qreal TextMeasure::advance() const
{
    if (!m_kept)
        return QFontMetricsF(m_font).horizontalAdvance(m_text);
    return layOut(QRectF(0, 0, 0, 2000), 0, false).advance;
}

void TextMeasure::draw(QPainter& painter, const QRectF& area, int flags) const
{
    if (!m_kept) {
        painter.save();
        painter.setFont(m_font);
        painter.drawText(area, flags, m_text);
        painter.restore();
        return;
    }
    const Lines lines = layOut(area, flags, true);
    const QPointF at = placed(area, lines, flags);
    const qreal y = at.y();
    // A text larger than its area is cut at the area's edges.
    const bool clip =
        !area.contains(QRectF(area.topLeft() + at, QSizeF(lines.width, lines.height)));
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int index = 0; index < m_layout.lineCount(); ++index) {
        const QTextLine line = m_layout.lineAt(index);
        // Each line is aligned by its own advance.
        const qreal advance = line.horizontalAdvance();
        qreal lineX = 0;
        if (flags & Qt::AlignRight)
            lineX = area.width() - advance;
        else if (flags & Qt::AlignHCenter)
            lineX = (area.width() - advance) / 2;
        line.draw(&painter, QPointF(area.x() + lineX, area.y() + y));
    }
    if (clip)
        painter.restore();
}

const TextMeasure& KeptTextMeasure::of(const QString& text, const QFont& font) const
{
    if (!m_measure || m_measure->text() != text || m_measure->font() != font)
        m_measure = sharedMeasure(text, font);
    return *m_measure;
}

} // namespace velmora
